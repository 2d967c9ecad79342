// Runs the real program with one scripted scenario, for tests that must watch a whole run from
// outside: how it ends, its exit code, and what it logs on the way.
//
//   lifecycle_driver <scenario> [program arguments]
//
// The program arguments go to the program as its command line.
//
// close-main           closes the main window
// esc-main             presses Esc in the main window's width box
// about-then-main      opens the about window, closes the main window, then the about window
//                      with its close button
// about-then-main-esc  the same, closing the about window with Esc
// fatal                reports a fatal error once the catalogue is loaded and accepts the box
// photo-without-memory chooses a 500 MB photo with little address space left, then closes the
//                      main window
// handler-without-memory
//                      an event handler outside picture work fails to allocate, with little
//                      address space left; accepts the box that follows
// failure-during-report
//                      as handler-without-memory, but an allocation fails again while the box
//                      is up, instead of anyone accepting it
// starved-start        closes the main window, in a process started where a thread with the
//                      system's default stack cannot be had (run it with a stack limit larger
//                      than the address-space limit); says whether a thread with the default
//                      stack the program set for itself starts
// report-photo         says the sizes of the pictures the driver photo and its preview show,
//                      then closes the main window
//
// Progress goes to stderr as lines starting with "driver: ".

#include "app/entry.h"
#include "pack/buttonex.h"
#include "pack/editboxex.h"
#include "pack/pictureex.h"
#include "runtime/fatal.h"
#include "support/avatarwindow.h"
#include "support/modalanswerer.h"
#include "ui/aboutwindow.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <system_error>
#include <thread>

namespace {
const char *scenario = "";

void Say(const char *line) {
    std::fprintf(stderr, "driver: %s\n", line);
    std::fflush(stderr);
}

template <class Window> Window *FindWindow() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Runs the step from the event loop, once everything already queued has been handled.
void Then(std::function<void()> step) {
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(step));
}

void ClickButton(QWidget *window, const char *name) {
    if (auto *button = window->findChild<ButtonEx *>(QString::fromUtf8(name)))
        QTest::mouseClick(button, Qt::LeftButton);
}

void CloseMain() {
    if (MainWindow *main = FindWindow<MainWindow>())
        main->close();
}

void EscInMain() {
    MainWindow *main = FindWindow<MainWindow>();
    if (!main || !main->widthEdit)
        return;
    main->activateWindow();
    main->widthEdit->setFocus();
    QTest::keyClick(main->widthEdit, Qt::Key_Escape);
}

void AboutThenMain(bool escape) {
    ClickButton(FindWindow<MainWindow>(), "按钮EX8");
    QPointer<AboutWindow> about = FindWindow<AboutWindow>();
    if (!about) {
        Say("no about window");
        return;
    }
    Say("about window open");
    CloseMain();
    Then([about, escape] {
        if (!about || FindWindow<MainWindow>()) {
            Say("unexpected windows after closing the main window");
            return;
        }
        Say("main window closed, about window open, program running");
        Say("closing the about window");
        if (escape)
            QTest::keyClick(about.data(), Qt::Key_Escape);
        else
            ClickButton(about, "按钮EX3");
    });
}

// Accepts every message box from now on: the fatal error box, when it comes.
void AcceptBoxes() {
    new support::ModalAnswerer(
        [](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                Say("accepting the fatal error box");
                box->accept();
            }
        },
        support::ModalAnswerer::DefaultPatienceMs, QCoreApplication::instance());
}

void FatalAfterCatalogue() {
    AcceptBoxes();
    Say("reporting a fatal error");
    ReportFatalError(QStringLiteral("driver: scripted fatal error"));
}

// Leaves the process this much address space beyond what it has mapped now.
void LimitAddressSpace(qint64 headroom) {
    QFile status(QStringLiteral("/proc/self/status"));
    qint64 mappedKiB = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmSize:"))
                mappedKiB = line.mid(7).trimmed().split(' ').value(0).toLongLong();
        }
    }
    const rlimit limit{rlim_t(mappedKiB * 1024 + headroom), RLIM_INFINITY};
    if (mappedKiB == 0 || setrlimit(RLIMIT_AS, &limit) != 0)
        Say("could not limit the address space");
}

constexpr qint64 MiB = 1024 * 1024;

void PhotoWithoutMemory() {
    MainWindow *main = FindWindow<MainWindow>();
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.jpg"));
    QFile photo(path);
    if (!main || !photo.open(QIODevice::WriteOnly) || !photo.write("\xFF\xD8\xFF\xE0") ||
        !photo.resize(500 * MiB)) {
        Say("no window or no photo");
        return;
    }
    photo.close();
    // Answers the open dialog with the photo.
    new support::ModalAnswerer({support::ConfirmName(path)}, QCoreApplication::instance());
    LimitAddressSpace(256 * MiB);
    Say("choosing a 500 MB photo");
    QTest::mouseClick(main->changeDriverButton, Qt::LeftButton);
    if (!QTest::qWaitFor([main] { return support::AvatarSettled(*main); },
                         support::SettleTimeoutMs)) {
        Say("the photo never arrived");
        return;
    }
    if (main->driverPhoto->pictureBytes().isEmpty() && main->driverPhoto->picture().isNull() &&
        main->driverPreview->pictureBytes().isEmpty())
        Say("photo refused, program running");
    CloseMain();
}

void HandlerWithoutMemory() {
    AcceptBoxes();
    LimitAddressSpace(256 * MiB);
    Say("allocating more than is left");
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        const QByteArray block(qsizetype(1024) * MiB, '\0');
        Say(block.isEmpty() ? "allocation gave nothing" : "allocation succeeded");
    });
}

void FailureDuringReport() {
    // Nobody accepts the box: it stays up until the failure ends the program.
    constexpr int Forever = 600000;
    new support::ModalAnswerer(
        [](QWidget *modal) {
            if (qobject_cast<QMessageBox *>(modal)) {
                Say("allocating more than is left while the box is up");
                const QByteArray block(qsizetype(1024) * MiB, '\0');
            }
        },
        Forever, QCoreApplication::instance());
    LimitAddressSpace(256 * MiB);
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [] { const QByteArray block(qsizetype(1024) * MiB, '\0'); });
}

// As the application object is made, after the runtime sized the threads: whether a thread with
// the default stack can start at all.
void StarveThreads() {
    try {
        std::thread([] {}).join();
        Say("a thread started");
    } catch (const std::system_error &) {
        Say("no thread can start");
    }
}

void ReportPhoto() {
    if (MainWindow *main = FindWindow<MainWindow>()) {
        if (!QTest::qWaitFor([main] { return support::AvatarSettled(*main); },
                             support::SettleTimeoutMs))
            Say("the photo never arrived");
        const QSize photo = main->driverPhoto->picture().size();
        const QSize preview = main->driverPreview->picture().size();
        Say(qPrintable(QStringLiteral("driver photo %1 x %2, preview %3 x %4")
                           .arg(photo.width())
                           .arg(photo.height())
                           .arg(preview.width())
                           .arg(preview.height())));
    }
    CloseMain();
}

const struct {
    const char *name;
    void (*run)();
    void (*prepare)() = nullptr; // as the application object is made
} scenarios[] = {
    {"close-main", CloseMain},
    {"esc-main", EscInMain},
    {"about-then-main", [] { AboutThenMain(false); }},
    {"about-then-main-esc", [] { AboutThenMain(true); }},
    {"fatal", FatalAfterCatalogue},
    {"photo-without-memory", PhotoWithoutMemory},
    {"handler-without-memory", HandlerWithoutMemory},
    {"failure-during-report", FailureDuringReport},
    {"starved-start", CloseMain, StarveThreads},
    {"report-photo", ReportPhoto},
};

void (*chosen)() = nullptr;
void (*prepare)() = nullptr;

// Runs as the application object is made, before the program opens its main window: the
// scenario itself waits for the event loop.
void ScheduleScenario() {
    if (prepare)
        prepare();
    Then([] {
        Say(scenario);
        chosen();
    });
}
} // namespace

int main(int argc, char **argv) {
    for (const auto &s : scenarios) {
        if (argc > 1 && std::strcmp(argv[1], s.name) == 0) {
            scenario = s.name;
            chosen = s.run;
            prepare = s.prepare;
        }
    }
    if (!chosen) {
        std::fprintf(stderr, "usage: lifecycle_driver <scenario>; scenarios:");
        for (const auto &s : scenarios)
            std::fprintf(stderr, " %s", s.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    qAddPreRoutine(ScheduleScenario);
    // The scenario's name stands where the program's name would.
    return RunFromCommandLine(argc - 1, argv + 1);
}
