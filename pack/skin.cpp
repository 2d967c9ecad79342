#include "pack/skin.h"

#include "pictures/decode.h"
#include "runtime/files.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {
QImage decodeSkinImage(const QString &path) {
    return path.isEmpty() ? QImage() : DecodePicture(ReadFileBytes(path));
}

QString doubledPath(const QString &path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot < 0 ? QString() : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}
} // namespace

Skin::Skin(const QStringList &resourcePaths, QMargins bands)
    : count(int(resourcePaths.size())), images(std::make_shared<Images>()), bands(bands) {
    // One piece of work for all the states: each image is small.
    images->decoding = Pending<QVector<QImage>>([resourcePaths] {
        QVector<QImage> decoded;
        decoded.reserve(resourcePaths.size());
        for (const QString &path : resourcePaths)
            decoded.push_back(decodeSkinImage(path));
        return decoded;
    });
    images->states.resize(count);
    for (int i = 0; i < count; ++i) {
        if (!resourcePaths[i].isEmpty())
            images->states[i].doubled.path = doubledPath(resourcePaths[i]);
    }
}

QVector<Skin::StateImage> &Skin::states() const {
    static QVector<StateImage> none; // a skin made without images: never written to
    if (!images)
        return none;
    if (!images->decoding.isNull()) {
        // Pixmaps are made on the GUI thread, from the images the pool decoded.
        const QVector<QImage> decoded = images->decoding.take();
        for (int i = 0; i < count && i < decoded.size(); ++i)
            images->states[i].normal = QPixmap::fromImage(decoded[i]);
    }
    return images->states;
}

const QPixmap &Skin::doubledImage(StateImage &image) const {
    Twin &twin = image.doubled;
    if (!twin.decoded) {
        twin.decoded = true;
        twin.pixmap = QPixmap::fromImage(decodeSkinImage(twin.path));
        // A twin that is not exactly twice the size would slice wrongly: use the plain one.
        if (twin.pixmap.size() == image.normal.size() * 2)
            twin.pixmap.setDevicePixelRatio(2.0);
        else
            twin.pixmap = QPixmap();
    }
    return twin.pixmap;
}

QSize Skin::imageSize(int state) const {
    return state >= 0 && state < count ? states()[state].normal.size() : QSize();
}

void Skin::draw(QPainter &painter, const QRect &target, int state, qreal opacity) const {
    if (state < 0 || state >= count || target.isEmpty())
        return;
    StateImage &image = states()[state];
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
