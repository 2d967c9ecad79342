// Runs the real program with one scripted scenario, for tests that must watch a whole run from
// outside: how it ends, its exit code, and what it logs on the way.
//
//   lifecycle_driver <scenario>
//
// close-main           closes the main window
// esc-main             presses Esc in the main window's width box
// about-then-main      opens the about window, closes the main window, then the about window
//                      with its close button
// about-then-main-esc  the same, closing the about window with Esc
// fatal                reports a fatal error once the catalogue is loaded and accepts the box
//
// Progress goes to stderr as lines starting with "driver: ".

#include "app/startprogram.h"
#include "pack/buttonex.h"
#include "pack/editboxex.h"
#include "runtime/fatal.h"
#include "ui/aboutwindow.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>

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

void FatalAfterCatalogue() {
    auto *accept = new QTimer(QCoreApplication::instance());
    QObject::connect(accept, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            Say("accepting the fatal error box");
            box->accept();
        }
    });
    accept->start(10);
    Say("reporting a fatal error");
    ReportFatalError(QStringLiteral("driver: scripted fatal error"));
}

const struct {
    const char *name;
    void (*run)();
} scenarios[] = {
    {"close-main", CloseMain},
    {"esc-main", EscInMain},
    {"about-then-main", [] { AboutThenMain(false); }},
    {"about-then-main-esc", [] { AboutThenMain(true); }},
    {"fatal", FatalAfterCatalogue},
};

void (*chosen)() = nullptr;

// Runs as the application object is made, before the program opens its main window: the
// scenario itself waits for the event loop.
void ScheduleScenario() {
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
    return StartProgram(argc, argv);
}
