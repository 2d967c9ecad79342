/*
 * Canvas and pen helpers: transparentImage makes an image `scale` times larger and beginPainting
 * enlarges the coordinates to match, so both need the same scale.
 */
#include "paint.h"

#include <QPainterPath>

namespace artwork {

QImage transparentImage(QSize size, int scale) {
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void beginPainting(QPainter &painter, QImage &image, int scale) {
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
}

QPen roundPen(const QColor &colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void inkedShape(QPainter &painter, const QPainterPath &path, const QBrush &fill, double outline) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    // Drawn after the fill and centred on the path, so half the outline's width covers the fill's
    // edge.
    painter.setPen(roundPen(kInk, outline));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

} // namespace artwork
