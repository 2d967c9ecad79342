#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QSize>

namespace artwork {

// The outline colour of every cartoon drawing.
inline const QColor kInk(24, 22, 26);

// A transparent, anti-aliasing canvas of `size` logical pixels drawn at `scale` device pixels
// each; the painter's coordinates stay logical.
QImage transparentImage(QSize size, int scale = 1);
void beginPainting(QPainter &painter, QImage &image, int scale = 1);

QPen roundPen(const QColor &colour, double width);

// Fills `path` and then outlines it in ink, the look of every part of the excavators.
void inkedShape(QPainter &painter, const QPainterPath &path, const QBrush &fill, double outline);

} // namespace artwork
