#pragma once

#include "pack/windowexsettings.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

// What a press on the window skin means, in the order the zones are tested.
enum class SkinZone {
    Outside,
    LeftEdge,
    RightEdge,
    TopEdge,
    BottomEdge,
    TopLeftCorner,
    TopRightCorner,
    BottomLeftCorner,
    BottomRightCorner,
    ControlButton,
    FrameBand,
    Title,
    Client,
};

// Everything the classification depends on, for one window at its current size.
struct SkinZoneLayout {
    QSize window;
    bool resizable = false;
    int sizingBand = 5;            // width of the edge zones of a resizable window
    int frameBand = 0;             // outer ring outside the inner area
    int titleStripBottom = 30;     // the title zone lies above this line
    QVector<QRect> controlButtons; // the shown control buttons, left to right
};

struct SkinHit {
    SkinZone zone = SkinZone::Outside;
    int button = -1; // index into controlButtons for SkinZone::ControlButton
    bool operator==(const SkinHit &) const = default;
};

// Edge and corner zones (resizable windows only), then a shown control button, then the frame
// band outside the inner area, then the title strip, else the client area.
SkinHit ClassifySkinZone(const SkinZoneLayout &layout, QPoint point);

bool IsSizingZone(SkinZone zone);

// Whether a left press in the zone starts a window move under the move mode: the title zone moves
// in every mode but Never, the frame band and the client area only in the modes that name them
// and in Anywhere. A maximised window does not move by its title.
bool ZoneMovesWindow(SkinZone zone, MoveMode mode, bool maximised);
