/*
 * Turns keys, wheel turns and a fit to the picture's proportions into at most one document edit
 * each. The functions read the current scene, work out new places or sizes and send them together,
 * so a place and a size that belong together change in the same step. Sizes travel as texts, the
 * form the size boxes hold. Key and wheel edits carry a merge kind; the height fit carries none.
 */
#include "compose/placing.h"

#include "pack/choiceboxex.h"
#include "pack/pictureex.h"
#include "runtime/geometry.h"
#include "runtime/text.h"
#include "ui/mainwindow.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double NotchFactor = 1.1;
constexpr int Notch = 120;
constexpr int ShiftStep = 10;
} // namespace

void MoveLayersByKey(MainWindow &window, int dx, int dy, Qt::KeyboardModifiers modifiers) {
    // A modifier other than Shift makes the key do nothing here, so Ctrl with an arrow does not
    // move the layers.
    if ((modifiers & ~Qt::ShiftModifier) != Qt::NoModifier)
        return;
    const int pixels = modifiers & Qt::ShiftModifier ? ShiftStep : 1;
    const QPoint by(dx * pixels, dy * pixels);
    const AvatarScene &scene = window.document.scene();
    SceneEdit moves;
    if (window.moveDriverCheck->isChecked())
        moves.photoAt = scene.photo.rect.topLeft() + by;
    if (window.moveSloganCheck->isChecked())
        moves.sloganAt = scene.slogan.at + by;
    window.document.edit(moves, {StepMerge::Kind::KeyRun});
}

QSize WheelScaledSize(QSize size, int angleDelta) {
    const double factor = std::pow(NotchFactor, double(angleDelta) / Notch);
    const auto side = [&](int length) {
        if (length <= 0 || angleDelta == 0)
            return length;
        long scaled = std::lround(length * factor);
        scaled = angleDelta > 0 ? std::max<long>(scaled, length + 1L)
                                : std::min<long>(scaled, length - 1L);
        return int(std::clamp<long>(scaled, 1, MaxControlExtent));
    };
    return {side(size.width()), side(size.height())};
}

void ScaleDriverByWheel(MainWindow &window, int x, int y, int angleDelta) {
    const QRect photo = window.document.scene().photo.rect;
    const QSize old = photo.size();
    const QSize size = WheelScaledSize(old, angleDelta);
    // An empty size would mean dividing by zero below, and an unchanged one, as at the limits,
    // needs no step.
    if (old.isEmpty() || size == old)
        return;
    // The point under the pointer stays under it.
    const auto keep = [](int at, int from, int to) {
        // The edge moves back by what the pointer's distance from it gains: at 50 in a width going
        // from 100 to 110, that distance becomes 55, so the edge moves by -5.
        return at - int(std::lround(double(at) * to / from));
    };
    const QPoint place = photo.topLeft() + QPoint(keep(x, old.width(), size.width()),
                                                  keep(y, old.height(), size.height()));
    window.document.edit({.photoAt = place,
                          .photoSize = PhotoSizeTexts{ToText(size.width()), ToText(size.height())}},
                         {StepMerge::Kind::WheelRun, photo.topLeft() + QPoint(x, y)});
}

void FitDriverHeight(MainWindow &window) {
    const AvatarScene::Photo &photo = window.document.scene().photo;
    // The file's own proportions: the picture may have been decoded reduced, its sides rounded.
    const QSize picture = photo.picture.naturalSize();
    if (picture.isEmpty())
        return;
    const long height =
        std::lround(double(photo.rect.width()) * picture.height() / picture.width());
    // Limited while still a long, so a very tall picture cannot overflow the int. A 3000 x 4000
    // picture at width 200 gives 267.
    const int fitted = ClampControlExtent(int(std::min<long>(height, MaxControlExtent)));
    if (fitted == photo.rect.height())
        return;
    // The width text is passed back as it stands, so only the height is written anew.
    window.document.edit(
        {.photoSize = PhotoSizeTexts{window.document.photoSizeTexts().width, ToText(fitted)}});
}
