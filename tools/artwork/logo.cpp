/*
 * Draws the about logo as two flat cyan shapes on a transparent canvas, first the open ring and
 * then the letter.
 */
#include "paint.h"
#include "pictures.h"

#include <QPainterPath>

namespace artwork {

QImage aboutLogo() {
    const QColor cyan(0, 222, 255);
    QImage image = transparentImage({200, 200});
    QPainter painter;
    beginPainting(painter, image);
    // The ring leaves a gap on the right, where the letter's foot points out.
    QPen ring(cyan, 16, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    // Angles count in sixteenths of a degree, anticlockwise from three o'clock: 38 to 322 leaves
    // 76 degrees open, narrowed a little by the round caps.
    painter.drawArc(QRectF(14, 14, 172, 172), 38 * 16, 284 * 16);

    QPainterPath letter;
    letter.moveTo(62, 58);
    letter.lineTo(92, 40);
    letter.lineTo(92, 118);
    letter.quadTo(92, 124, 98, 124);
    letter.lineTo(166, 124);
    letter.lineTo(144, 150);
    letter.lineTo(74, 150);
    letter.quadTo(62, 150, 62, 138);
    letter.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(cyan);
    painter.drawPath(letter);
    painter.end();
    return image;
}

} // namespace artwork
