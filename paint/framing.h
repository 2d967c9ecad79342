#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

// The framing of a photo: the part of its picture (a rectangle in the picture's own pixels) that
// its box shows, stretched to the box. A null rectangle is the whole picture, as a new photo
// shows it.

// The framing kept inside a picture of that size: moved in where it reaches out, cut to the
// picture where it is larger; null stays null.
QRect KeptFraming(const QRect &framing, QSize picture);

// The part shown: the framing, or the whole picture.
QRect ShownPart(const QRect &framing, QSize picture);

// The framing zoomed by factor (above 1 zooms in) about a point of the box (in box pixels), the
// picture's point under it staying there. It takes the box's proportions, so nothing is
// squashed; zoomed out it stops at the largest such part of the picture, zoomed in where one
// picture pixel covers one pixel of the box.
QRect ZoomedFraming(const QRect &framing, QSize picture, QSize box, QPointF about, double factor);

// The framing moved as the picture follows a pointer moved by `by` box pixels: the picture's
// point under the pointer stays under it, the framing inside the picture.
QRect PannedFraming(const QRect &framing, QSize picture, QSize box, QPointF by);
