// The program on Wayland, as a Wayland desktop runs it: tests/wayland/weston.sh starts weston's
// headless back end and runs this with only WAYLAND_DISPLAY set. Both skinned windows must reach
// the screen as they draw themselves (read back through weston's screenshooter), the export
// must save what the screen shows, and where no platform can start the program says so in one
// line instead of Qt's abort.

#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "pack/buttonex.h"
#include "runtime/rundirectory.h"
#include "support/imagecompare.h"
#include "support/modalanswerer.h"
#include "support/programrun.h"
#include "ui/aboutwindow.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace support;

namespace {
const QString Program = QStringLiteral(CHANYINGFANG_PROGRAM);
const QString Driver = QStringLiteral(LIFECYCLE_DRIVER);
// weston.sh's background.
const QColor Background(0x20, 0x40, 0x60);

// The whole output as weston composed it; null when the screenshooter failed.
QImage Screenshot() {
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        return {};
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    return shots.isEmpty() ? QImage()
                           : QImage(folder.filePath(shots.first()))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Where the picture lies on the screen, every pixel within the tolerance; nullopt if nowhere.
std::optional<QPoint> Locate(const QImage &screen, const QImage &picture, int tolerance) {
    const QImage wanted = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A grid of pixels over the picture rules out almost every place at its first pixels.
    QList<QPoint> probes;
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j)
            probes << QPoint(i * (wanted.width() - 1) / 7, j * (wanted.height() - 1) / 7);
    }
    const auto near = [tolerance](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= tolerance &&
               std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
               std::abs(qBlue(a) - qBlue(b)) <= tolerance;
    };
    for (int y = 0; y + wanted.height() <= screen.height(); ++y) {
        for (int x = 0; x + wanted.width() <= screen.width(); ++x) {
            const bool probed = std::all_of(probes.begin(), probes.end(), [&](QPoint p) {
                return near(screen.pixel(x + p.x(), y + p.y()), wanted.pixel(p));
            });
            if (probed &&
                ImageMismatch(screen.copy(QRect(QPoint(x, y), wanted.size())), wanted, tolerance)
                    .isEmpty())
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// Screenshots until the picture shows, or the time is up: the compositor shows a window's new
// buffer at its next repaint, not when the client has sent it.
std::optional<QPoint> WaitOnScreen(const QImage &picture, int tolerance, QImage *screen = nullptr) {
    QDeadlineTimer deadline(20000);
    do {
        QCoreApplication::processEvents();
        const QImage shot = Screenshot();
        if (const std::optional<QPoint> at = Locate(shot, picture, tolerance)) {
            if (screen)
                *screen = shot;
            return at;
        }
        QTest::qWait(100);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

// The window as the compositor shows it over the background: translucent pixels blended over it.
QImage OverBackground(QWidget *window) {
    QImage composed(window->size(), QImage::Format_ARGB32_Premultiplied);
    composed.fill(Background);
    QPainter painter(&composed);
    painter.drawPixmap(0, 0, window->grab());
    return composed;
}

template <class Window> Window *OpenWindow() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}
} // namespace

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        // The caret stays drawn: the screenshot and the window's own picture are taken at
        // different moments.
        QApplication::setCursorFlashTime(0);
        SetRunDirectory(QStringLiteral(CATALOGUE_FOLDER));
        InitPictureStore();
    }

    void init() {
        window = OpenMainWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void cleanup() {
        if (AboutWindow *about = OpenWindow<AboutWindow>())
            delete about;
        delete window;
    }

    // The skinned, frameless main window reaches the screen pixel for pixel as it draws itself:
    // the landscape, the frame lines, the title, the control buttons, every control.
    void mainWindowOnScreen() {
        QVERIFY2(WaitOnScreen(window->grab().toImage(), tolerance::Identical),
                 "the main window is not on the screen as it draws itself");
    }

    // The translucent about window shows its frame and controls over what lies behind it.
    void aboutWindowOnScreen() {
        QTest::mouseClick(window->aboutButton, Qt::LeftButton);
        QPointer<AboutWindow> about = OpenWindow<AboutWindow>();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        window->hide(); // the background alone lies behind it
        QVERIFY2(WaitOnScreen(OverBackground(about), tolerance::SameRendering),
                 "the about window is not on the screen, blended over the background");
    }

    // 按钮EX4 through the real dialog and box: the file holds what the screen shows.
    void exportSavesWhatTheScreenShows() {
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("avatar"));
        ModalAnswerer answers({ConfirmName(name), PressButton(QMessageBox::Ok)});
        QTest::mouseClick(window->exportPngButton, Qt::LeftButton);
        QVERIFY2(answers.problems().isEmpty(), qPrintable(answers.problems().join(u'\n')));
        const QImage written(name + QStringLiteral(".png"));
        QCOMPARE(written.size(), QSize(260, 260));
        QImage screen;
        const std::optional<QPoint> at =
            WaitOnScreen(window->grab().toImage(), tolerance::Identical, &screen);
        QVERIFY(at);
        const QRect canvas(*at + QPoint(16, 40), QSize(260, 260));
        VERIFY_IMAGES_MATCH(written.convertToFormat(QImage::Format_RGB32),
                            screen.copy(canvas).convertToFormat(QImage::Format_RGB32),
                            tolerance::Identical);
    }

    // The whole program started with only WAYLAND_DISPLAY set runs on Wayland and ends cleanly.
    void programStartsWithOnlyAWaylandDisplay() {
        const ProgramRun run = RunProgram(Driver, {QStringLiteral("close-main")});
        QVERIFY2(run.succeeded(), qPrintable(run.log));
        QVERIFY2(!run.log.contains(QStringLiteral("cannot open a window")), qPrintable(run.log));
    }

    void noPlatformSaysSoInOneLine_data() {
        QTest::addColumn<QStringList>(
            "environment"); // NAME=value, over DISPLAY and WAYLAND_DISPLAY
        QTest::addColumn<QString>("said");
        const QString tail = QStringLiteral("; --render and --batch need no display\n");
        QTest::newRow("a Wayland display that is not there")
            << QStringList{"WAYLAND_DISPLAY=chanyingfang-no-such-display"}
            << "chanyingfang: cannot open a window on "
               "WAYLAND_DISPLAY=chanyingfang-no-such-display" +
                   tail;
        QTest::newRow("an X display that is not there")
            << QStringList{"DISPLAY=:65000"}
            << "chanyingfang: cannot open a window on DISPLAY=:65000" + tail;
        QTest::newRow("neither of two displays")
            << QStringList{"DISPLAY=:65000", "WAYLAND_DISPLAY=chanyingfang-no-such-display"}
            << "chanyingfang: cannot open a window on DISPLAY=:65000 "
               "WAYLAND_DISPLAY=chanyingfang-no-such-display" +
                   tail;
        QTest::newRow("a platform Qt does not have")
            << QStringList{"QT_QPA_PLATFORM=no-such-platform"}
            << "chanyingfang: cannot open a window on QT_QPA_PLATFORM=no-such-platform" + tail;
    }

    // Instead of Qt's abort (exit 134) after a page about reinstalling: one line, exit status 1.
    void noPlatformSaysSoInOneLine() {
        QFETCH(QStringList, environment);
        QFETCH(QString, said);
        Launch launch;
        launch.unset = QStringList{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
        for (const QString &setting : environment)
            launch.environment << QPair(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        const ProgramRun run = RunProgram(Program, {}, launch);
        QVERIFY(run.finished);
        QVERIFY2(!run.crashed, qPrintable(run.log));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.log, said);
        QCOMPARE(run.output, QString());
    }

private:
    MainWindow *window = nullptr;
};

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
