/*
 * Produces the application icon by choosing a drawing for the size asked for, and holds the tile
 * that the full drawing shares with the simpler ones. fullIcon nests two mappings: design units to
 * pixels for the tile, then the excavator's frame into the tile.
 */
#include "icon.h"

#include "excavator.h"
#include "icontile.h"
#include "paint.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace artwork {
namespace {

// The full drawing, as the catalogue's excavators are drawn, on the tile.
QImage fullIcon(int size) {
    QImage image = transparentImage({size, size});
    QPainter painter;
    beginPainting(painter, image);
    painter.scale(size / kIconDesign, size / kIconDesign);
    drawIconTile(painter, 8, true);
    ExcavatorLook look;
    look.paint = kIconPaint;
    look.driver = true;
    // The offset is in design units, so it must come before the frame's scale.
    painter.translate(kIconFrameOffset, kIconFrameOffset);
    painter.scale(kIconFrameScale, kIconFrameScale);
    drawExcavator(painter, look);
    painter.end();
    return image;
}

} // namespace

void drawIconTile(QPainter &painter, double margin, bool highlight) {
    const double side = kIconDesign - 2 * margin;
    QPainterPath tile;
    tile.addRoundedRect(QRectF(margin, margin, side, side), side / 5, side / 5);
    QLinearGradient sky(0, 8, 0, 248);
    sky.setColorAt(0, QColor(120, 222, 220));
    sky.setColorAt(1, QColor(28, 150, 160));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawPath(tile);
    if (!highlight)
        return;
    painter.save();
    painter.setClipPath(tile);
    painter.setBrush(QColor(255, 255, 255, 60));
    // The ellipse spans y 208 to 328, so the clip leaves just its upper part, a pale mound at the
    // tile's foot.
    painter.drawEllipse(QPointF(128, 268), 150, 60);
    painter.restore();
}

const QList<int> &themeIconSizes() {
    static const QList<int> sizes{16, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

QImage themeIcon(int size) {
    // A null image means that drawing has no entry for the size: 48 fails here, then matches
    // plainIcon.
    if (QImage icon = pixelGridIcon(size); !icon.isNull())
        return icon;
    if (QImage icon = plainIcon(size); !icon.isNull())
        return icon;
    return fullIcon(size);
}

QImage appIcon() {
    return fullIcon(256);
}

} // namespace artwork
