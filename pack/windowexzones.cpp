/*
 * Sorts a point in window coordinates into one zone and tells whether a press there moves the
 * window. The first matching test wins, so their order settles overlaps, such as a button reaching
 * into the sizing band. Inside sizingZone, Outside only means that no edge was hit, and the later
 * tests go on.
 */
#include "pack/windowexzones.h"

namespace {
SkinZone sizingZone(const SkinZoneLayout &layout, QPoint p) {
    const int band = layout.sizingBand;
    const bool left = p.x() < band;
    // At width 100 and band 5 this is x 95 to 99.
    const bool right = p.x() >= layout.window.width() - band;
    const bool top = p.y() < band;
    const bool bottom = p.y() >= layout.window.height() - band;
    // Top is tested before bottom, and left before right, which decides when a window is smaller
    // than two bands.
    if (top)
        return left    ? SkinZone::TopLeftCorner
               : right ? SkinZone::TopRightCorner
                       : SkinZone::TopEdge;
    if (bottom)
        return left    ? SkinZone::BottomLeftCorner
               : right ? SkinZone::BottomRightCorner
                       : SkinZone::BottomEdge;
    if (left)
        return SkinZone::LeftEdge;
    if (right)
        return SkinZone::RightEdge;
    return SkinZone::Outside;
}
} // namespace

SkinHit ClassifySkinZone(const SkinZoneLayout &layout, QPoint point) {
    const QRect window(QPoint(0, 0), layout.window);
    if (!window.contains(point))
        return {};
    if (layout.resizable) {
        if (const SkinZone edge = sizingZone(layout, point); edge != SkinZone::Outside)
            return {edge};
    }
    for (int i = 0; i < layout.controlButtons.size(); ++i) {
        if (layout.controlButtons[i].contains(point))
            return {SkinZone::ControlButton, i};
    }
    const int band = layout.frameBand;
    // A band of 0 leaves the whole window here, so no point is FrameBand.
    if (!window.adjusted(band, band, -band, -band).contains(point))
        return {SkinZone::FrameBand};
    // Counted from the window's top, not the band's: with band 4 and bottom 30 the title is rows 4
    // to 29.
    if (point.y() < layout.titleStripBottom)
        return {SkinZone::Title};
    return {SkinZone::Client};
}

bool IsSizingZone(SkinZone zone) {
    // Relies on the eight sizing zones standing together in SkinZone, from LeftEdge to
    // BottomRightCorner.
    return zone >= SkinZone::LeftEdge && zone <= SkinZone::BottomRightCorner;
}

bool ZoneMovesWindow(SkinZone zone, MoveMode mode, bool maximised) {
    switch (zone) {
    case SkinZone::Title:
        return mode != MoveMode::Never && !maximised;
    case SkinZone::FrameBand:
        return mode == MoveMode::TitleAndFrameBand || mode == MoveMode::Anywhere;
    case SkinZone::Client:
        return mode == MoveMode::TitleAndClient || mode == MoveMode::Anywhere;
    default:
        return false;
    }
}
