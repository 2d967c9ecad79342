#pragma once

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

// Whether a left press in the zone starts a window move under MoveMode (0 to 4): the title zone
// moves from mode 1 on, the frame band with modes 2 and 4, the client area with modes 3 and 4.
// A maximised window does not move by its title.
bool ZoneMovesWindow(SkinZone zone, int moveMode, bool maximised);
