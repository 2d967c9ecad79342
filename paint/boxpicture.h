#pragma once

#include "pictures/scalablepicture.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

class PictureLevels;
class QPainter;

// How a picture box lays its picture out: at its own size from the top left corner, stretched to
// the box, or fitted into it (never enlarged, centred; FitRect).
enum class DisplayMode { ActualSize = 0, Stretch = 1, Fit = 2 };

// Where the picture lies in a box of that size, in the box's pixels; empty when nothing shows.
QRect PictureTarget(const ScalablePicture &picture, DisplayMode mode, QSize box);
// The size the whole picture is shown at, in device pixels, for ScalablePicture::decodeSizeFor:
// the target's, or for a stretched box showing a part of the picture (framing, in the picture's
// own pixels; null for the whole) as large as the whole would have to be for that part to fill
// the box.
QSize ShownPixels(const ScalablePicture &picture, DisplayMode mode, QSize box, qreal ratio,
                  const QRect &framing = {});

// The picture with the decode that serves it laid out so: kept in levels or decoded now (and
// kept there), or this picture itself where it serves already. Without levels nothing is kept.
ScalablePicture ServedPicture(const ScalablePicture &picture, DisplayMode mode, QSize box,
                              qreal ratio, PictureLevels *levels, const QRect &framing = {});

// A picture laid out in a box of some size at some screen scale, ready to be drawn as often as
// the box is painted. A picture drawn smaller than it is has been scaled once, with a filter that
// averages, so drawing only copies; an enlarged one is scaled by the painter, which rasterises
// only the part that shows: a box may be up to 32627 pixels square.
struct BoxPicture {
    QRect target;      // where the picture lies in the box; empty when nothing is drawn
    QImage shrunk;     // the picture (or its framed part) at device pixels, when drawn smaller
    QImage source;     // the picture the painter scales to the target where there is no such copy
    QRectF sourcePart; // the part of the source that fills the target
};

// The picture laid out from the decode it holds (ServedPicture gives the one that serves), the
// framed part of it stretched to a stretched box; its shrunk copy kept in levels where given.
BoxPicture LayOutPicture(const ScalablePicture &picture, DisplayMode mode, QSize box, qreal ratio,
                         PictureLevels *levels = nullptr, const QRect &framing = {});

// Draws the laid-out picture with the box's top left corner at the painter's origin. A copy made
// for another ratio than the one given is not used: the painter scales the source instead.
void DrawBoxPicture(QPainter &painter, const BoxPicture &laid, qreal ratio);
