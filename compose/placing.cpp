#include "compose/placing.h"

#include "compose/history.h"
#include "compose/movestep.h"
#include "compose/sizestep.h"
#include "pack/choiceboxex.h"
#include "pack/control.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "runtime/text.h"
#include "ui/mainwindow.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double NotchFactor = 1.1;
constexpr int Notch = 120;
constexpr int ShiftStep = 10;

QPoint clampedPlace(QPoint place) {
    return {ClampControlPosition(place.x()), ClampControlPosition(place.y())};
}
} // namespace

void MoveLayersByKey(MainWindow &window, int dx, int dy, Qt::KeyboardModifiers modifiers) {
    if ((modifiers & ~Qt::ShiftModifier) != Qt::NoModifier)
        return;
    const int pixels = modifiers & Qt::ShiftModifier ? ShiftStep : 1;
    const QPoint by(dx * pixels, dy * pixels);
    QVector<MoveStep::Placement> moves;
    const std::pair<const ChoiceboxEx *, QWidget *> layers[] = {
        {window.moveDriverCheck, window.driverPhoto},
        {window.moveSloganCheck, window.sloganLabel},
    };
    for (const auto &[check, layer] : layers) {
        if (check->isChecked())
            moves.push_back({layer, layer->pos(), clampedPlace(layer->pos() + by)});
    }
    PushMove(window, moves, MoveStep::Merge::KeyRun);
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
    PictureEx *photo = window.driverPhoto;
    const QSize old = photo->size();
    const QSize size = WheelScaledSize(old, angleDelta);
    if (old.isEmpty() || size == old)
        return;
    // The point under the pointer stays under it.
    const auto keep = [](int at, int from, int to) {
        return at - int(std::lround(double(at) * to / from));
    };
    const QPoint place = photo->pos() + QPoint(keep(x, old.width(), size.width()),
                                               keep(y, old.height(), size.height()));
    const DriverFrame before = CurrentDriverFrame(window);
    const DriverFrame after{ToText(size.width()), ToText(size.height()), clampedPlace(place)};
    CanvasHistory &history = CanvasHistoryOf(window);
    history.pushInRun(
        new DriverSizeStep(window, before, after, photo->mapToParent(QPoint(x, y)), history.run()));
}

void FitDriverHeight(MainWindow &window) {
    const PictureEx *photo = window.driverPhoto;
    // The file's own proportions: the picture may have been decoded reduced, its sides rounded.
    const QSize picture = photo->naturalSize();
    if (picture.isEmpty())
        return;
    const long height = std::lround(double(photo->width()) * picture.height() / picture.width());
    const int fitted = ClampControlExtent(int(std::min<long>(height, MaxControlExtent)));
    if (fitted == photo->height())
        return;
    const DriverFrame before = CurrentDriverFrame(window);
    DriverFrame after = before;
    after.heightText = ToText(fitted);
    CanvasHistory &history = CanvasHistoryOf(window);
    history.push(new DriverSizeStep(window, before, after, std::nullopt, history.run()));
}
