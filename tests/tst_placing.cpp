// Placing the photo and the slogan by the arrow keys, sizing the photo by the wheel and the
// double click through its boxes, and the canvas history: every step undone and redone to the
// exact pixels, the edit boxes keeping their own typing, a reload clearing it all.

#include "app/openwith.h"
#include "app/picturestore.h"
#include "compose/placing.h"
#include "pack/buttonex.h"
#include "pack/choiceboxex.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "runtime/files.h"
#include "support/avatarwindow.h"
#include "support/imagebytes.h"
#include "support/imagecompare.h"
#include "support/keyboardfixture.h"
#include "ui/mainwindow.h"

#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace keyboard;

namespace {

// The canvas's pixels and everything else a step may change.
struct Scene {
    // The fields below back up the pixels: the canvas could look right while a size box kept an
    // old text or another picture were stored behind it.
    QImage canvas;
    QRect photo;
    QPoint slogan;
    QString widthText;
    QString heightText;
    QByteArray photoBytes;
    QByteArray canvasBytes;
};

// Empty when the scenes are the same: the canvas pixel for pixel, the rest exactly.
QString sceneMismatch(const Scene &actual, const Scene &expected) {
    // The first difference found is returned, so the message names one reason even when several
    // fields differ. The pixels come first because the step's visible result matters most.
    const QString pixels =
        support::ImageMismatch(actual.canvas, expected.canvas, support::tolerance::Identical);
    if (!pixels.isEmpty())
        return QStringLiteral("canvas: ") + pixels;
    if (actual.photo != expected.photo || actual.slogan != expected.slogan)
        return QStringLiteral("photo or slogan placed elsewhere");
    if (actual.widthText != expected.widthText || actual.heightText != expected.heightText)
        return QStringLiteral("size boxes: %1 x %2").arg(actual.widthText, actual.heightText);
    if (actual.photoBytes != expected.photoBytes || actual.canvasBytes != expected.canvasBytes)
        return QStringLiteral("another picture");
    return {};
}

// The braces fill Scene by position, so the order here must stay that of its fields. Swapping the
// two texts or the two byte arrays would still compile.
Scene sceneOf(const MainWindow &w) {
    return {CanvasShot(w),           w.driverPhoto->geometry(), w.sloganLabel->pos(),
            w.widthEdit->text(),     w.heightEdit->text(),      w.driverPhoto->pictureBytes(),
            w.canvas->pictureBytes()};
}

// Sends one turn straight to the target, past the window's own search for the widget under the
// pointer. A notch is 120 in Qt's eighths of a degree. sendEvent returns after the handlers have
// run, so callers can check the result at once. `at` is in the target's coordinates: once the
// target has moved, the same `at` is another place on the screen.
void wheel(QWidget *target, QPoint at, int angleDelta,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF position(at);
    QWheelEvent event(position, target->mapToGlobal(position), QPoint(), QPoint(0, angleDelta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// A press at `from` (window coordinates), a move and a release at `to`.
void drag(QWidget *window, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    // The events go to the native window, so Qt itself finds the widget under the pointer, as it
    // does for a user. The halfway move takes the control through a place in between before it
    // reaches the last one.
    QTest::mousePress(window->windowHandle(), button, {}, from);
    QTest::mouseMove(window->windowHandle(), (from + to) / 2);
    QTest::mouseMove(window->windowHandle(), to);
    QTest::mouseRelease(window->windowHandle(), button, {}, to);
}

// Clicks only where the box is still unticked, as a second click would untick it. The row "a
// session" needs this: both "drag the photo" and "arrow run" tick the photo's box. No step unticks
// a box.
void tick(ChoiceboxEx *check) {
    if (!check->isChecked())
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, 7));
}

QByteArray solidPicture(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return support::ImageBytes(image, "png");
}

} // namespace

// The placing tests check one gesture at a time against worked geometry; the history tests take
// named gestures from step() and undo them by key presses. A data function feeds the test of the
// same name, one run for each row.
class TestPlacing : public WindowTest {
    Q_OBJECT

private slots:
    void arrowKeys_data();
    void arrowKeys();
    void wheelScaledSize_data();
    void wheelScaledSize();
    void wheelOverThePhoto_data();
    void wheelOverThePhoto();
    void doubleClickFitsTheHeight_data();
    void doubleClickFitsTheHeight();

    void undoAndRedo_data();
    void undoAndRedo();
    void runsEndWithTheFocusAndThePointer();
    void editBoxUndoesItsOwnTypingFirst();
    void aHundredSteps();
    void reloadClearsTheHistory();
    void photoToOpenWithIsNoStep();

private:
    // Both helpers report through the test macros, which return from the helper alone: a failed
    // focus or an unknown step name marks the test as failed, but the caller runs on.
    void focusCanvas();
    void step(const QString &name);
    QString photoFile() const;
};

// A 50 x 80 photo file.
QString TestPlacing::photoFile() const {
    // Written on the first call and reused after it, so "new photo" and "drop a photo" in one
    // session load the same file.
    const QString path = folderPath() + QStringLiteral("/photo.png");
    if (!QFile::exists(path))
        WriteFileBytes(path, solidPicture({50, 80}, Qt::red));
    return path;
}

void TestPlacing::focusCanvas() {
    // At most 20 presses, so a canvas out of the Tab order ends in a failure and not in an endless
    // loop. With the focus already there nothing is pressed.
    for (int k = 0; k < 20 && FocusName() != QStringLiteral("图片框EX1"); ++k)
        Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("图片框EX1"));
}

void TestPlacing::arrowKeys_data() {
    // The two offsets are what the key adds to each place: 1 pixel for an arrow alone, 10 with
    // Shift, none with Ctrl. An unticked control must stay put, so its offset is zero. Key and
    // modifiers travel as ints and are cast back in the test.
    QTest::addColumn<bool>("photoTicked");
    QTest::addColumn<bool>("sloganTicked");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("photoBy");
    QTest::addColumn<QPoint>("sloganBy");
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier;
    QTest::newRow("nothing ticked")
        << false << false << int(Qt::Key_Right) << none << QPoint() << QPoint();
    QTest::newRow("photo right") << true << false << int(Qt::Key_Right) << none << QPoint(1, 0)
                                 << QPoint();
    QTest::newRow("photo up") << true << false << int(Qt::Key_Up) << none << QPoint(0, -1)
                              << QPoint();
    QTest::newRow("photo shift down")
        << true << false << int(Qt::Key_Down) << shift << QPoint(0, 10) << QPoint();
    QTest::newRow("slogan left") << false << true << int(Qt::Key_Left) << none << QPoint()
                                 << QPoint(-1, 0);
    QTest::newRow("both shift left")
        << true << true << int(Qt::Key_Left) << shift << QPoint(-10, 0) << QPoint(-10, 0);
    QTest::newRow("control moves nothing")
        << true << true << int(Qt::Key_Right) << int(Qt::ControlModifier) << QPoint() << QPoint();
}

void TestPlacing::arrowKeys() {
    QFETCH(bool, photoTicked);
    QFETCH(bool, sloganTicked);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, photoBy);
    QFETCH(QPoint, sloganBy);
    if (photoTicked)
        tick(window->moveDriverCheck);
    if (sloganTicked)
        tick(window->moveSloganCheck);
    const QPoint photo = window->driverPhoto->pos(), slogan = window->sloganLabel->pos();
    const QSize size = window->driverPhoto->size();
    focusCanvas();
    Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window->driverPhoto->pos(), photo + photoBy);
    QCOMPARE(window->sloganLabel->pos(), slogan + sloganBy);
    QCOMPARE(window->driverPhoto->size(), size);
    QCOMPARE(FocusName(), QStringLiteral("图片框EX1")); // the arrows move no focus
}

void TestPlacing::wheelScaledSize_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("angleDelta");
    QTest::addColumn<QSize>("scaled");
    // One notch is a factor of 1.1, or its inverse for a turn down, and each side is rounded by
    // itself: 66 x 1.1 = 72.6 gives 73, 65 x 1.1 = 71.5 gives 72, 66 / 1.1 = 60. Two notches
    // multiply to 1.21, so 50 becomes 60.5 and then 61.
    QTest::newRow("a notch up") << QSize(66, 65) << 120 << QSize(73, 72);
    QTest::newRow("a notch down") << QSize(66, 65) << -120 << QSize(60, 59);
    QTest::newRow("two notches") << QSize(100, 50) << 240 << QSize(121, 61);
    QTest::newRow("an eighth of a notch still a pixel") << QSize(66, 65) << 15 << QSize(67, 66);
    // Where rounding would leave a side as it was, it still moves by one pixel: 3 x 1.1 = 3.3
    // would fall back to 3, yet 4 is expected, and 3 / 1.1 = 2.7 must give 2.
    QTest::newRow("small, up") << QSize(3, 7) << 120 << QSize(4, 8);
    QTest::newRow("small, down") << QSize(3, 7) << -120 << QSize(2, 6);
    // The bounds hold for each side alone: 1 stays while 2 drops to 1, and 32627 stays while 100
    // goes on to 110, so the proportions give way at the limits. A side of 0 is not lifted to 1.
    QTest::newRow("never below one pixel") << QSize(1, 2) << -120 << QSize(1, 1);
    QTest::newRow("never above the limit") << QSize(32627, 100) << 120 << QSize(32627, 110);
    QTest::newRow("a side of 0 stays") << QSize(0, 40) << 120 << QSize(0, 44);
}

void TestPlacing::wheelScaledSize() {
    QFETCH(QSize, size);
    QFETCH(int, angleDelta);
    QFETCH(QSize, scaled);
    QCOMPARE(WheelScaledSize(size, angleDelta), scaled);
}

void TestPlacing::wheelOverThePhoto_data() {
    QTest::addColumn<QPoint>("pointer"); // in the photo
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<QRect>("photo");
    // From 133, 118, 66 x 65; the point under the pointer stays under it.
    QTest::newRow("up at the corner") << QPoint(0, 0) << QList<int>{120} << QRect(133, 118, 73, 72);
    // The pointer's offset grows with the photo and is rounded: 33 x 73 / 66 = 36.5 gives 37, so
    // the left edge goes to 133 + 33 - 37 = 129; 32 x 72 / 65 = 35.4 gives 35, so the top goes to
    // 118 + 32 - 35 = 115.
    QTest::newRow("up in the middle")
        << QPoint(33, 32) << QList<int>{120} << QRect(129, 115, 73, 72);
    QTest::newRow("down at the far corner")
        << QPoint(65, 64) << QList<int>{-120} << QRect(139, 124, 60, 59);
    // Up, the offset of 10 becomes 11 and the photo goes to 132, 117 at 73 x 72. Down, 11 becomes
    // 10 again, which brings back both the place and the size.
    QTest::newRow("up and down again")
        << QPoint(10, 10) << QList<int>{120, -120} << QRect(133, 118, 66, 65);
}

// The new size goes into the boxes, whose handlers size the photo as if it had been typed.
void TestPlacing::wheelOverThePhoto() {
    QFETCH(QPoint, pointer);
    QFETCH(QList<int>, turns);
    QFETCH(QRect, photo);
    PictureEx *driver = window->driverPhoto;
    QSignalSpy widthChanged(window->widthEdit, &EditboxEx::contentChanged);
    QPoint at = pointer;
    for (int turn : turns) {
        // The pointer is held still in the window while the photo moves and grows under it, so its
        // place inside the photo is worked out anew after each turn.
        const QPoint inWindow = driver->mapTo(window.data(), at);
        wheel(driver, at, turn);
        at = driver->mapFrom(window.data(), inWindow);
    }
    QCOMPARE(driver->geometry(), photo);
    QCOMPARE(window->widthEdit->text(), QString::number(photo.width()));
    QCOMPARE(window->heightEdit->text(), QString::number(photo.height()));
    // One change for each turn: the new width must reach the box whole, not digit by digit.
    QCOMPARE(widthChanged.count(), turns.size());
    // Nothing typed there: Ctrl+Z in the box undoes the canvas.
    QVERIFY(!window->widthEdit->isUndoAvailable());

    // Over the canvas beside the photo the wheel does nothing.
    wheel(window->canvas, QPoint(5, 5), 120);
    QCOMPARE(driver->geometry(), photo);
}

void TestPlacing::doubleClickFitsTheHeight_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<int>("height");
    // The height is the width of 66 times the picture's own proportions, rounded: 66 x 80 / 40 =
    // 132, 66 x 50 / 100 = 33, 66 x 31 / 30 = 68.2 and so 68. Without a picture the height stays
    // at 65.
    QTest::newRow("portrait") << QSize(40, 80) << false << 132;
    QTest::newRow("landscape") << QSize(100, 50) << false << 33;
    QTest::newRow("rounded") << QSize(30, 31) << false << 68;
    QTest::newRow("no picture") << QSize() << false << 65;
    // Decoded for its box at 264 x 306, whose proportions would give 77.
    QTest::newRow("decoded reduced") << QSize(300, 347) << true << 76;
}

// At the current width, through 驾驶员高; the width box keeps its text.
void TestPlacing::doubleClickFitsTheHeight() {
    QFETCH(QSize, picture);
    QFETCH(bool, reduced);
    QFETCH(int, height);
    PictureEx *driver = window->driverPhoto;
    if (reduced) {
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const ScalablePicture photo =
            ScalablePicture::decodeFor(support::ImageBytes(image, "png"), driver->size());
        // Guards the row itself: had the picture been decoded at its full size, both ways would
        // give 76 and the row would prove nothing.
        QVERIFY(photo.decoded().size() != picture);
        window->document.change({.photo = photo});
    } else {
        support::PutPhoto(*window,
                          picture.isValid() ? solidPicture(picture, Qt::blue) : QByteArray());
    }
    const QPoint place = driver->pos();
    QTest::mouseDClick(driver, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(driver->geometry(), QRect(place, QSize(66, height)));
    QCOMPARE(window->heightEdit->text(), QString::number(height));
    QCOMPARE(window->widthEdit->text(), QStringLiteral("66"));
}

// One step of the history, as a user makes it.
void TestPlacing::step(const QString &name) {
    MainWindow &w = *window;
    const auto photoAt = [&](QPoint at) { return w.driverPhoto->mapTo(&w, at); };
    const auto sloganAt = [&](QPoint at) { return w.sloganLabel->mapTo(&w, at); };
    // The table is built on each call, so the lambdas may hold references to the locals: they run
    // before the function returns. Places are looked up inside the lambdas, at the moment of the
    // gesture, since earlier steps may have moved the photo or the slogan.
    const std::pair<const char *, std::function<void()>> steps[] = {
        {"drag the photo",
         [&] {
             tick(w.moveDriverCheck);
             drag(&w, photoAt({10, 10}), photoAt({10, 10}) + QPoint(-60, 45));
         }},
        {"drag the slogan",
         [&] {
             tick(w.moveSloganCheck);
             drag(&w, sloganAt({20, 10}), sloganAt({20, 10}) + QPoint(30, -70));
         }},
        {"arrow run",
         [&] {
             // The four presses must count as one step, as undoAndRedo presses Ctrl+Z once for all
             // of them. The focus is fetched before the first press because losing it would end
             // the run.
             tick(w.moveDriverCheck);
             focusCanvas();
             for (int k = 0; k < 3; ++k)
                 Press(Qt::Key_Right);
             Press(Qt::Key_Down, Qt::ShiftModifier);
         }},
        {"slogan arrows",
         [&] {
             tick(w.moveSloganCheck);
             focusCanvas();
             Press(Qt::Key_Up, Qt::ShiftModifier);
             Press(Qt::Key_Left);
         }},
        // At the start, the first reset moves the photo one pixel down.
        {"reset the photo", [&] { QTest::mouseClick(w.resetDriverButton, Qt::LeftButton); }},
        {"reset the slogan", [&] { QTest::mouseClick(w.resetSloganButton, Qt::LeftButton); }},
        {"wheel run",
         [&] {
             // The pointer stands on the photo's top left corner, which a turn there leaves in
             // place, so all four turns happen at one point of the screen and stay one run.
             for (int turn : {120, 120, -120, 240})
                 wheel(w.driverPhoto, QPoint(0, 0), turn);
         }},
        // Framing: Ctrl and the wheel zoom about the pointer, the middle button moves the picture
        // inside the box, Ctrl and the keys do both on the canvas, Ctrl+0 shows the whole.
        {"zoom the framing",
         [&] {
             for (int turn : {120, 120})
                 wheel(w.driverPhoto, QPoint(30, 25), turn, Qt::ControlModifier);
         }},
        {"pan the framing",
         [&] {
             drag(&w, photoAt({40, 40}), photoAt({20, 22}), Qt::MiddleButton);
         }},
        {"framing keys",
         [&] {
             focusCanvas();
             Press(Qt::Key_Plus, Qt::ControlModifier);
             Press(Qt::Key_Plus, Qt::ControlModifier);
             Press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
         }},
        {"whole photo", [&] { Press(Qt::Key_0, Qt::ControlModifier); }},
        // The default photo is square in a 66 x 65 box; a new photo is 50 x 80.
        {"double click",
         [&] { QTest::mouseDClick(w.driverPhoto, Qt::LeftButton, {}, QPoint(5, 5)); }},
        {"new photo", [&] { ChoosePhoto(w, photoFile()); }},
        {"paste a photo",
         [&] {
             // Differs in colour and shape from the red 50 x 80 file, so in a session both this
             // paste and the drop after it change the canvas.
             QImage picture(30, 90, QImage::Format_RGB32);
             picture.fill(Qt::darkGreen);
             QApplication::clipboard()->setImage(picture);
             Press(Qt::Key_V, Qt::ControlModifier);
         }},
        {"drop a photo",
         [&] {
             // A drop arrives as enter, move and drop, here at one place in window coordinates.
             // The events only point to `offered`, so it must outlive all three.
             QMimeData offered;
             offered.setUrls({QUrl::fromLocalFile(photoFile())});
             const QPoint at = photoAt({5, 5});
             const Qt::DropActions copy = Qt::CopyAction;
             QDragEnterEvent enter(at, copy, &offered, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(w.windowHandle(), &enter);
             QDragMoveEvent move(at, copy, &offered, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(w.windowHandle(), &move);
             QDropEvent drop(at, copy, &offered, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(w.windowHandle(), &drop);
         }},
        {"new excavator",
         [&] {
             const QRect cell = w.catalogueList->itemRect(3);
             QTest::mouseClick(w.catalogueList, Qt::LeftButton, {},
                               cell.topLeft() + QPoint(50, 50));
         }},
    };
    for (const auto &[known, make] : steps) {
        if (name == QString::fromUtf8(known))
            return make();
    }
    QFAIL(qPrintable(QStringLiteral("no step ") + name));
}

void TestPlacing::undoAndRedo_data() {
    QTest::addColumn<QStringList>("steps");
    for (const char *one : {"drag the photo", "drag the slogan", "arrow run", "slogan arrows",
                            "reset the photo", "wheel run", "double click", "new photo",
                            "paste a photo", "drop a photo", "new excavator"})
        QTest::newRow(one) << QStringList{QString::fromUtf8(one)};
    QTest::newRow("slogan dragged and reset") << QStringList{"drag the slogan", "reset the slogan"};
    QTest::newRow("zoom the framing") << QStringList{"zoom the framing"};
    QTest::newRow("framing keys") << QStringList{"framing keys"};
    QTest::newRow("framed, moved and whole again")
        << QStringList{"zoom the framing", "pan the framing", "whole photo"};
    QTest::newRow("a session") << QStringList{
        "new excavator", "drag the photo", "wheel run",     "arrow run",       "new photo",
        "double click",  "paste a photo",  "slogan arrows", "reset the photo", "drop a photo"};
}

// Each step is one undo; undone, the canvas shows exactly what it showed before the step, and
// redone exactly what it showed after it. Redo by Ctrl+Shift+Z and by Ctrl+Y alike.
void TestPlacing::undoAndRedo() {
    QFETCH(QStringList, steps);
    // scenes[0] is the start and scenes[k] the window after step k, one entry more than steps.
    // With three steps, undoing the third must give scenes[2] and redoing it scenes[3].
    QList<Scene> scenes{sceneOf(*window)};
    for (const QString &name : steps) {
        step(name);
        VERIFY_AVATAR_SETTLES(*window);
        scenes << sceneOf(*window);
        // A step that left the canvas alone would let its undo pass without proving anything.
        QVERIFY2(!support::ImageMismatch(scenes.last().canvas, scenes[scenes.size() - 2].canvas,
                                         support::tolerance::Identical)
                      .isEmpty(),
                 qPrintable(name + " changed nothing"));
    }
    const auto expect = [&](const Scene &scene, const QString &what) {
        VERIFY_AVATAR_SETTLES(*window);
        const QString mismatch = sceneMismatch(sceneOf(*window), scene);
        QVERIFY2(mismatch.isEmpty(), qPrintable(what + ": " + mismatch));
    };
    for (qsizetype k = steps.size(); k > 0; --k) {
        Press(Qt::Key_Z, Qt::ControlModifier);
        expect(scenes[k - 1], steps[k - 1] + " undone");
    }
    Press(Qt::Key_Z, Qt::ControlModifier); // nothing left to undo
    expect(scenes.first(), QStringLiteral("nothing to undo"));
    // Odd steps are redone by Ctrl+Shift+Z and even ones by Ctrl+Y, so only rows of two steps or
    // more try both.
    for (qsizetype k = 1; k <= steps.size(); ++k) {
        if (k % 2)
            Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else
            Press(Qt::Key_Y, Qt::ControlModifier);
        expect(scenes[k], steps[k - 1] + " redone");
    }
}

// A run of arrow keys ends when the canvas loses the focus; wheel turns end their run when the
// pointer moves.
void TestPlacing::runsEndWithTheFocusAndThePointer() {
    tick(window->moveDriverCheck);
    const QPoint start = window->driverPhoto->pos();
    focusCanvas();
    // Two runs of one pixel each, parted by the focus leaving the canvas: the photo stands at
    // start + 2 and one Ctrl+Z must leave start + 1. As a single run it would fall back to start.
    Press(Qt::Key_Right);
    Press(Qt::Key_Tab);
    focusCanvas();
    Press(Qt::Key_Right);
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->driverPhoto->pos(), start + QPoint(1, 0));

    const QSize size = window->driverPhoto->size();
    wheel(window->driverPhoto, QPoint(0, 0), 120);
    wheel(window->driverPhoto, QPoint(30, 30), 120); // the pointer moved
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->driverPhoto->size(), WheelScaledSize(size, 120));
    // Keys that bring the photo back leave no step behind them.
    Press(Qt::Key_Z, Qt::ControlModifier);
    // Left and Right end at start + 1 again, so the next Ctrl+Z must reach back to the first arrow
    // run and give start. Had they left a step, the undo would be spent on it and the photo would
    // stay at start + 1.
    Press(Qt::Key_Left);
    Press(Qt::Key_Right);
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->driverPhoto->pos(), start);
}

// Ctrl+Z and Ctrl+Shift+Z go to the box's own typing while it has some, then to the canvas.
void TestPlacing::editBoxUndoesItsOwnTypingFirst() {
    PictureEx *driver = window->driverPhoto;
    const QPoint start = driver->pos();
    step(QStringLiteral("drag the photo"));
    const QPoint dragged = driver->pos();
    EditboxEx *width = window->widthEdit;
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("80"));
    QCOMPARE(driver->width(), 80);

    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(width->text(), QStringLiteral("66"));
    QCOMPARE(driver->width(), 66);
    QCOMPARE(driver->pos(), dragged);
    // The box has no typing left to undo, so the same key now reaches the canvas and takes back
    // the drag.
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(driver->pos(), start);
    QCOMPARE(width->text(), QStringLiteral("66"));

    // Redo keeps the same order: the box's typing returns first while the photo stays at start,
    // and only the next press redoes the drag.
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(width->text(), QStringLiteral("80"));
    QCOMPARE(driver->pos(), start);
    Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(driver->pos(), dragged);
    QCOMPARE(width->text(), QStringLiteral("80"));
}

void TestPlacing::aHundredSteps() {
    PictureEx *driver = window->driverPhoto;
    for (int k = 1; k <= 100; ++k) {
        // The way back expects one undo for each round: undoing reset 100 gives 100, 0 and the
        // next undo gives 99, 0. PlacePhoto must therefore add no step of its own, and the history
        // must hold at least 100 steps.
        support::PlacePhoto(*window, QPoint(k, 0));
        QTest::mouseClick(window->resetDriverButton, Qt::LeftButton);
    }
    for (int k = 100; k >= 1; --k) {
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(driver->pos(), QPoint(k, 0));
    }
}

void TestPlacing::reloadClearsTheHistory() {
    // The reset moves the photo, so there is a step to lose: had the reload kept it, Ctrl+Z would
    // move the photo away from `home`.
    step(QStringLiteral("reset the photo"));
    const QPoint home = window->driverPhoto->pos();
    QTest::mouseClick(window->refreshButton, Qt::LeftButton);
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->driverPhoto->pos(), home);
}

// The photo given on the command line is where the history starts.
void TestPlacing::photoToOpenWithIsNoStep() {
    OpenPhotoArgument(*window, photoFile());
    // Had opening the photo been a step, Ctrl+Z would bring back the picture shown before it and
    // these bytes would differ.
    const QByteArray opened = window->driverPhoto->pictureBytes();
    QVERIFY(!window->driverPhoto->picture().isNull());
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->driverPhoto->pictureBytes(), opened);
}

QTEST_MAIN(TestPlacing)
#include "tst_placing.moc"
