#include "pack/skin.h"

#include "pictures/decode.h"
#include "runtime/files.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {
QPixmap loadSkinImage(const QString &path) {
    if (path.isEmpty())
        return {};
    return QPixmap::fromImage(DecodePicture(ReadFileBytes(path)));
}

QString doubledPath(const QString &path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot < 0 ? QString() : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}
} // namespace

Skin::Skin(const QStringList &resourcePaths, QMargins bands) : bands(bands) {
    images.reserve(resourcePaths.size());
    for (const QString &path : resourcePaths) {
        StateImage state{loadSkinImage(path), std::make_shared<Twin>()};
        if (!path.isEmpty())
            state.doubled->path = doubledPath(path);
        images.push_back(state);
    }
}

const QPixmap &Skin::doubledImage(const StateImage &image) const {
    Twin &twin = *image.doubled;
    if (!twin.decoded) {
        twin.decoded = true;
        twin.pixmap = loadSkinImage(twin.path);
        // A twin that is not exactly twice the size would slice wrongly: use the plain one.
        if (twin.pixmap.size() == image.normal.size() * 2)
            twin.pixmap.setDevicePixelRatio(2.0);
        else
            twin.pixmap = QPixmap();
    }
    return twin.pixmap;
}

QSize Skin::imageSize(int state) const {
    return state >= 0 && state < images.size() ? images[state].normal.size() : QSize();
}

void Skin::draw(QPainter &painter, const QRect &target, int state, qreal opacity) const {
    if (state < 0 || state >= images.size() || target.isEmpty())
        return;
    const StateImage &image = images[state];
    const bool dense = painter.device() && painter.device()->devicePixelRatioF() > 1.0;
    const QPixmap &doubled = dense ? doubledImage(image) : image.normal;
    const QPixmap &pixmap = doubled.isNull() ? image.normal : doubled;
    if (pixmap.isNull())
        return;
    // The source rectangle and bands are in the pixmap's own pixels: an @2x image has bands twice
    // as wide as the target's (qDrawBorderPixmap's short form would take them unscaled).
    const qreal ratio = pixmap.devicePixelRatio();
    const QMargins sourceBands(qRound(bands.left() * ratio), qRound(bands.top() * ratio),
                               qRound(bands.right() * ratio), qRound(bands.bottom() * ratio));
    const qreal oldOpacity = painter.opacity();
    painter.setOpacity(oldOpacity * opacity);
    qDrawBorderPixmap(&painter, target, bands, pixmap, pixmap.rect(), sourceBands);
    painter.setOpacity(oldOpacity);
}
