/*
 * Paints a 100 x 100 cartoon portrait from back to front, wall, shoulders, neck, head, hair and
 * face, then returns a blurred copy. Later shapes cover the rough edges of earlier ones, so the
 * order of the drawing calls matters.
 */
#include "blur.h"
#include "paint.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace artwork {

QImage defaultDriver() {
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter;
    beginPainting(painter, image);
    QLinearGradient wall(0, 0, 0, 100);
    wall.setColorAt(0, QColor(236, 240, 244));
    wall.setColorAt(1, QColor(214, 224, 232));
    // A new QImage holds undefined pixels; this opaque fill covers all of them.
    painter.fillRect(QRectF(0, 0, 100, 100), wall);
    painter.setPen(Qt::NoPen);

    QPainterPath shoulders;
    shoulders.moveTo(8, 100);
    shoulders.cubicTo(10, 80, 26, 74, 50, 74);
    shoulders.cubicTo(74, 74, 90, 80, 92, 100);
    shoulders.closeSubpath();
    painter.setBrush(QColor(58, 104, 170));
    painter.drawPath(shoulders);
    painter.setBrush(QColor(226, 182, 148));
    painter.drawRect(QRectF(42, 60, 16, 16));

    painter.setBrush(QColor(238, 196, 160));
    painter.drawEllipse(QRectF(30, 22, 40, 48));
    // The ears are centred on the head's left and right edges, x 30 and 70, so half of each shows.
    painter.drawEllipse(QPointF(30, 48), 4, 6);
    painter.drawEllipse(QPointF(70, 48), 4, 6);

    QPainterPath hair;
    hair.moveTo(28, 46);
    hair.cubicTo(22, 12, 78, 8, 72, 46);
    hair.cubicTo(70, 32, 62, 28, 54, 30);
    hair.cubicTo(46, 34, 36, 30, 28, 46);
    painter.setBrush(QColor(34, 28, 26));
    painter.drawPath(hair);

    painter.setBrush(QColor(40, 34, 34));
    painter.drawEllipse(QPointF(42, 47), 2.4, 3);
    painter.drawEllipse(QPointF(58, 47), 2.4, 3);
    painter.setBrush(QColor(236, 150, 140, 120));
    painter.drawEllipse(QPointF(38, 55), 4, 2.5);
    painter.drawEllipse(QPointF(62, 55), 4, 2.5);
    painter.setPen(roundPen(QColor(170, 90, 80), 2));
    painter.setBrush(Qt::NoBrush);
    // Angles count in sixteenths of a degree, counter-clockwise from three o'clock: 200 to 340
    // degrees is the lower part of the ellipse, a smile.
    painter.drawArc(QRectF(43, 52, 14, 9), 200 * 16, 140 * 16);
    painter.end();
    return blurred(image, 3);
}

} // namespace artwork
