#pragma once

#include <QPoint>
#include <QRect>

#include <algorithm>

// The limits every control's geometry is kept in: widths and heights in 0..32627 (a negative
// value becomes 0), lefts and tops in -32627..32627.
inline constexpr int MaxControlExtent = 32627;

constexpr int ClampControlExtent(int value) {
    return std::clamp(value, 0, MaxControlExtent);
}

constexpr int ClampControlPosition(int value) {
    return std::clamp(value, -MaxControlExtent, MaxControlExtent);
}

constexpr QPoint ClampControlPlace(QPoint place) {
    return {ClampControlPosition(place.x()), ClampControlPosition(place.y())};
}
