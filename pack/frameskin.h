#pragma once

#include "pack/skin.h"

#include <QMargins>
#include <QString>

class QPainter;

// Where a frame picture puts the window's title band, frame band and title strip, and how much
// the window's region rounds its corners.
struct FrameGeometry {
    int titleBandLeft = 5;     // the band's left edge; the text starts 5 pixels further right
    int titleBandTop = 5;      // top of the 16-pixel title band
    int frameBand = 0;         // width of the outer ring that is neither title nor client
    int titleStripBottom = 30; // the title zone ends here, measured from the window's top
    int cornerRadius = 0;      // corner radius of the window region
};

// A window frame drawn from one picture, sliced nine-patch and stretched over the whole window,
// with the geometry that goes with the artwork. The picture is decoded once, when the skin is
// made; a missing picture draws nothing but keeps the geometry.
class WindowFrameSkin {
public:
    WindowFrameSkin() = default;
    WindowFrameSkin(const QString &resourcePath, QMargins slices, FrameGeometry geometry);

    bool isEmpty() const { return picture.stateCount() == 0; }
    const FrameGeometry &geometry() const { return frame; }
    void draw(QPainter &painter, const QRect &window) const;

private:
    Skin picture;
    FrameGeometry frame;
};
