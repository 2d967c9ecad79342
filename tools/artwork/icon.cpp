#include "excavator.h"
#include "paint.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace artwork {

QImage appIcon() {
    QImage image = transparentImage({256, 256});
    QPainter painter;
    beginPainting(painter, image);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
    QLinearGradient sky(0, 8, 0, 248);
    sky.setColorAt(0, QColor(120, 222, 220));
    sky.setColorAt(1, QColor(28, 150, 160));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawPath(tile);
    painter.save();
    painter.setClipPath(tile);
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawEllipse(QPointF(128, 268), 150, 60);
    painter.restore();

    ExcavatorLook look;
    look.paint = QColor(255, 178, 24);
    look.driver = true;
    painter.translate(14, 14);
    painter.scale(0.47, 0.47);
    drawExcavator(painter, look);
    painter.end();
    return image;
}

} // namespace artwork
