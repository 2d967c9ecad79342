/*
 * Works out which part of the photo's picture its box shows and hands it to the document as a new
 * photoFraming. Wheel, keys and reset go through document.edit, with a merge kind where a run
 * counts as one step. The drag differs: it changes the framing live without a step for each move,
 * and records one step from the first framing to the last when it ends.
 */
#include "compose/photoframing.h"

#include "compose/dragfollower.h"
#include "pack/pictureex.h"
#include "paint/framing.h"
#include "ui/mainwindow.h"

#include <QPointer>

#include <cmath>

namespace {
constexpr double NotchFactor = 1.1;
constexpr int Notch = 120;
constexpr int ShiftStep = 10;

// The factor is 1.1 to the power of notches: 2 gives 1.21 and -1 about 0.91, so equal turns either
// way cancel out, apart from rounding. The point is measured from the box's corner, not the
// window's.
void zoom(MainWindow &window, QPointF about, double notches, StepMerge merge) {
    const AvatarScene::Photo &photo = window.document.scene().photo;
    const QRect zoomed = ZoomedFraming(photo.framing, photo.picture.naturalSize(),
                                       photo.rect.size(), about, std::pow(NotchFactor, notches));
    window.document.edit({.photoFraming = zoomed}, merge);
}
} // namespace

void ZoomFramingByWheel(MainWindow &window, int x, int y, int angleDelta) {
    const QRect box = window.document.scene().photo.rect;
    // Dividing as a double lets a fine wheel that sends 30 zoom by a quarter notch. The merge
    // anchor is the pointer in scene coordinates: a box at (40, 20) and x, y of (5, 5) give (45,
    // 25).
    zoom(window, QPointF(x, y), double(angleDelta) / Notch,
         {StepMerge::Kind::WheelRun, box.topLeft() + QPoint(x, y)});
}

void ZoomFramingByKey(MainWindow &window, int notches) {
    const QRect box = window.document.scene().photo.rect;
    zoom(window, QRectF(QPointF(0, 0), box.size()).center(), notches, {StepMerge::Kind::KeyRun});
}

void PanFramingByKey(MainWindow &window, int dx, int dy, Qt::KeyboardModifiers modifiers) {
    const AvatarScene::Photo &photo = window.document.scene().photo;
    const int pixels = modifiers & Qt::ShiftModifier ? ShiftStep : 1;
    // The picture moves the way of the arrow.
    const QRect panned = PannedFraming(photo.framing, photo.picture.naturalSize(),
                                       photo.rect.size(), QPointF(dx * pixels, dy * pixels));
    window.document.edit({.photoFraming = panned}, {StepMerge::Kind::KeyRun});
}

void BeginFramingDrag(MainWindow &window, int x, int y, Qt::MouseButton button) {
    QPointer<MainWindow> owner(&window);
    const QPoint start = window.driverPhoto->pos();
    // Each move pans this framing, kept from the press, by the whole distance so far, so rounding
    // does not add up from one move to the next.
    const QRect framing = window.document.scene().photo.framing;
    FollowPointer(
        window.driverPhoto, QPoint(x, y),
        [owner, start, framing](QPoint to) {
            if (!owner)
                return;
            const AvatarScene::Photo &photo = owner->document.scene().photo;
            owner->document.change(
                {.photoFraming = PannedFraming(framing, photo.picture.naturalSize(),
                                               photo.rect.size(), QPointF(to - start))});
        },
        [owner, framing](QPoint) {
            if (owner)
                owner->document.record({.photoFraming = framing},
                                       owner->document.now({.photoFraming = QRect()}));
        },
        button);
}

void ShowWholePhoto(MainWindow &window) {
    // An empty rectangle stands for the whole picture.
    window.document.edit({.photoFraming = QRect()});
}
