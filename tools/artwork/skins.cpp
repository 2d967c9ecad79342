#include "skins.h"

#include "paint.h"

namespace artwork {

QImage renderSkin(const Skin &skin, int scale) {
    // Unpremultiplied, so flat translucent plates keep their exact colour and alpha.
    QImage image(skin.size * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter;
    beginPainting(painter, image, scale);
    skin.paint(painter, QSizeF(skin.size));
    painter.end();
    return image;
}

} // namespace artwork
