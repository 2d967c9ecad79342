/*
 * Sets up a real main window for tests driven by keys. Before the tests a coloured catalogue is
 * written, its folder becomes the run directory and the picture store is initialised; each test
 * then gets its own active window, deleted afterwards. The free functions send input to the
 * window, read the focus and capture the canvas.
 */
#include "support/keyboardfixture.h"

#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "compose/capture.h"
#include "pack/pictureex.h"
#include "runtime/rundirectory.h"
#include "runtime/text.h"
#include "support/avatarwindow.h"
#include "support/modalanswerer.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

namespace keyboard {

QColor CatalogueColour(int i) {
    // Stays within 0 to 255 for catalogue numbers 1 to 12: 1 gives (20, 225, 70) and 12 gives
    // (240, 60, 180).
    return QColor(20 * i, 240 - 15 * i, 60 + 10 * i);
}

void MakeCatalogue(const QString &folder) {
    QDir(folder).mkpath(QStringLiteral("images"));
    for (int i = 1; i <= CatalogueSize; ++i) {
        QImage image(480, 480, QImage::Format_RGB32);
        image.fill(CatalogueColour(i));
        image.save(folder + QStringLiteral("/images/挖掘机 (") + ToText(i) +
                       QStringLiteral(").jpg"),
                   "JPEG", 95);
    }
    SetRunDirectory(folder);
}

MainWindow *OpenActiveWindow() {
    MainWindow *window = OpenMainWindow();
    if (!window || !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QTest::keyClick(target, key, modifiers);
}

QString FocusName() {
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

QImage CanvasShot(const MainWindow &window) {
    return CaptureWindowImage(window.canvas, window.canvas->width(), window.canvas->height());
}

void ChoosePhoto(MainWindow &window, const QString &path) {
    // Created before the click, as its timer must be running when the open dialog blocks the
    // click's handler.
    const support::ModalAnswerer answerer({support::ConfirmName(path)});
    QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("按钮EX1")), Qt::LeftButton);
    QCOMPARE(answerer.problems(), QStringList());
    VERIFY_AVATAR_SETTLES(window);
    // The offscreen platform gives the activation back to no window when the dialog closes.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void WindowTest::initTestCase() {
    QVERIFY(folder.isValid());
    MakeCatalogue(folder.path());
    InitPictureStore();
}

void WindowTest::cleanupTestCase() {
    ReleasePictureStore();
}

void WindowTest::init() {
    window = OpenActiveWindow();
    QVERIFY(window);
    // Retried, since the focus may arrive only after further events.
    QTRY_COMPARE(FocusName(), QStringLiteral("编辑框EX1"));
}

void WindowTest::cleanup() {
    // The QPointer is null if the test has already destroyed the window, and deleting null does
    // nothing.
    delete window.data();
}

} // namespace keyboard
