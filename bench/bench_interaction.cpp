// Interaction cost in instructions, counted by callgrind: one keystroke in the driver width box
// through to the repainted window, and one drag step of the driver photo, each against one full
// repaint of the main window; and the keystroke with a 12-megapixel photo chosen, against the
// same keystroke with the default photo.
// Usage: bench_interaction [runs]   (default 5; each figure is the median of the runs)
// Run plainly, it starts itself again under valgrind --tool=callgrind, reads the dumps and
// prints the table rows; under callgrind it only measures.

#include "app/picturestore.h"
#include "benchtable.h"
#include "benchwindow.h"
#include "compose/layers.h"
#include "pack/choiceboxex.h"
#include "pack/editboxex.h"
#include "pack/pictureex.h"
#include "phonephotos.h"
#include "runtime/files.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <valgrind/callgrind.h>
#include <valgrind/valgrind.h>

#include <cstdio>
#include <cstdlib>

namespace {
constexpr double Goal = 2.0;

// Notes the first paint of any widget of one window after it is armed.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *window) : window(window) { qApp->installEventFilter(this); }

    void arm() { painted = false; }
    // Runs the event loop until the window has painted and that frame has been flushed: the
    // paint and its flush happen in one event, so the loop pass that saw the paint finishes it.
    void waitForPaint() {
        for (int pass = 0; !painted && pass < 100; ++pass)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!painted)
            std::fprintf(stderr, "the window did not repaint\n");
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == window)
            painted = true;
        return false;
    }

private:
    QWidget *window;
    bool painted = false;
};

// Counts the instructions of work, dumped under its label: those of every thread, since Qt
// scales large pictures on its own pool threads (the collection that a client request toggles
// is the calling thread's alone).
void measure(const char *label, const std::function<void()> &work) {
    CALLGRIND_ZERO_STATS;
    work();
    CALLGRIND_DUMP_STATS_AT(label);
}

int measureAll(int runs, const QString &photoPath) {
    // The caret's blinking would repaint the box while the loop waits.
    QApplication::setCursorFlashTime(0);
    MainWindow *window = OpenBenchWindow(QCoreApplication::applicationDirPath());
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "the main window did not open\n");
        return 1;
    }
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        std::fprintf(stderr, "the main window did not become active\n");
    PaintWatch watch(window);
    auto *edit = window->findChild<EditboxEx *>(QStringLiteral("编辑框EX1"));
    auto *photo = window->findChild<PictureEx *>(QStringLiteral("图片框EX2"));
    auto *check = window->findChild<ChoiceboxEx *>(QStringLiteral("选择框EX1"));
    if (!edit || !photo || !check) {
        std::fprintf(stderr, "a control was not found\n");
        return 1;
    }
    const auto settle = [&] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    settle();
    // Each measured step is done once beforehand, so caches filled once (glyphs, the halo
    // captions, the shrunk photo) are not counted as the steady cost.
    // The full repaint: window->repaint() alone paints nothing, as the window skin is an opaque
    // child covering every pixel; repainting the skin repaints the whole window, every control
    // over it included, and flushes it, as an expose does.
    QWidget *skin = window->findChild<QWidget *>(QStringLiteral("窗口EX1"));
    const auto fullRepaint = [&] {
        window->repaint();
        skin->repaint();
    };
    for (int r = 0; r <= runs; ++r) {
        if (r == 0)
            fullRepaint();
        else
            measure("repaint", fullRepaint);
    }

    const auto keystrokes = [&](const char *label) {
        edit->setFocus();
        edit->end(false);
        settle();
        for (int r = 0; r <= runs; ++r) {
            // "66" -> "6" unmeasured, then the measured keystroke "6" -> "60": the photo's width
            // follows every edit.
            watch.arm();
            QTest::keyClick(edit, Qt::Key_Backspace);
            watch.waitForPaint();
            const auto keystroke = [&] {
                watch.arm();
                QTest::keyClick(edit, Qt::Key_0);
                watch.waitForPaint();
            };
            if (r == 0)
                keystroke();
            else
                measure(label, keystroke);
        }
        if (photo->width() != 60)
            std::fprintf(stderr, "the photo is %d wide after the keystrokes\n", photo->width());
    };
    keystrokes("keystroke");

    // The drag as the window system delivers it: a press on the photo, then pointer moves to
    // the window, which the photo follows while the button is held.
    check->setChecked(true);
    settle();
    QWindow *surface = window->windowHandle();
    QPoint pointer = photo->mapTo(window, QPoint(20, 20));
    QTest::mousePress(surface, Qt::LeftButton, {}, pointer);
    settle();
    bool followed = true;
    for (int r = 0; r <= runs; ++r) {
        // A few pixels right and down, then back: each step repaints the same kind of area.
        pointer += r % 2 ? QPoint(-3, -2) : QPoint(3, 2);
        const auto drag = [&] {
            watch.arm();
            QTest::mouseMove(surface, pointer);
            watch.waitForPaint();
        };
        const QPoint before = photo->pos();
        if (r == 0)
            drag();
        else
            measure("drag", drag);
        followed = followed && photo->pos() != before;
    }
    if (!followed)
        std::fprintf(stderr, "the photo did not follow the drag\n");
    QTest::mouseRelease(surface, Qt::LeftButton, {}, pointer);
    check->setChecked(false);

    // 换人 as it goes once the file is chosen, then the same keystrokes.
    ShowDriverPhoto(*window, ReadFileBytes(photoPath));
    WaitForAvatar(*window);
    if (photo->naturalSize() != QSize(4000, 3000))
        std::fprintf(stderr, "the 12-megapixel photo did not show\n");
    keystrokes("keystroke-photo");
    window->close();
    ReleasePictureStore();
    return 0;
}

// The instruction count of every dump, by its label.
QMap<QString, std::vector<double>> readDumps(const QString &dir) {
    QMap<QString, std::vector<double>> counts;
    const QRegularExpression trigger(QStringLiteral("^desc: Trigger: Client Request: (\\S+)"));
    for (const QFileInfo &info : QDir(dir).entryInfoList(QDir::Files)) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString label;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            const QRegularExpressionMatch match = trigger.match(line);
            if (match.hasMatch())
                label = match.captured(1);
            else if (!label.isEmpty() && line.startsWith(QLatin1String("summary:")))
                counts[label].push_back(line.mid(8).trimmed().toDouble());
        }
    }
    return counts;
}

int runUnderCallgrind(const QString &self, int runs) {
    QTemporaryDir dumps;
    // Made here: under callgrind drawing and encoding it would take minutes.
    QTemporaryDir photos;
    if (!WritePhoneCatalogue(photos.path(), 1, 0))
        return 1;
    QProcess valgrind;
    valgrind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    valgrind.start(QStringLiteral("valgrind"),
                   {QStringLiteral("--tool=callgrind"),
                    QStringLiteral("--callgrind-out-file=") + dumps.filePath(QStringLiteral("cg")),
                    self, QString::number(runs), PhonePhotoPath(photos.path(), 1)});
    if (!valgrind.waitForFinished(600000) || valgrind.exitCode() != 0) {
        std::fprintf(stderr, "callgrind run failed: %s\n", qPrintable(valgrind.errorString()));
        return 1;
    }
    const QMap<QString, std::vector<double>> counts = readDumps(dumps.path());
    const double repaint = Median(counts.value(QStringLiteral("repaint")));
    if (repaint <= 0) {
        std::fprintf(stderr, "no repaint dump was found\n");
        return 1;
    }
    const struct {
        const char *label;
        const char *figure;
    } figures[] = {{"keystroke", "keystroke in 编辑框EX1 to repainted window (instructions)"},
                   {"drag", "drag step of the photo to repainted window (instructions)"}};
    for (const auto &f : figures) {
        const double ours = Median(counts.value(QLatin1String(f.label)));
        PrintRow(f.figure, FormatNumber("%.0f", ours), FormatNumber("%.0f (full repaint)", repaint),
                 FormatNumber("%.2f x", ours / repaint), FormatNumber("<= %.0f x", Goal),
                 ours > 0 && ours <= Goal * repaint);
    }
    const double plain = Median(counts.value(QStringLiteral("keystroke")));
    const double photo = Median(counts.value(QStringLiteral("keystroke-photo")));
    PrintRow("keystroke in 编辑框EX1 with a 12 MP photo (instructions)",
             FormatNumber("%.0f", photo), FormatNumber("%.0f (the default photo)", plain),
             FormatNumber("%.2f x", photo / plain), FormatNumber("<= %.0f x", Goal),
             photo > 0 && photo <= Goal * plain);
    return 0;
}
} // namespace

int main(int argc, char **argv) {
    PreferOffscreen();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (RUNNING_ON_VALGRIND)
        return measureAll(runs, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    return runUnderCallgrind(QCoreApplication::applicationFilePath(), runs);
}
