#include "paint/boxpicture.h"

#include "paint/framing.h"
#include "pictures/fit.h"
#include "pictures/picturelevels.h"

#include <QPainter>

namespace {
// The framing where it is a part of the picture; null for the whole, or a box that is not
// stretched.
QRect partShown(const ScalablePicture &picture, DisplayMode mode, const QRect &framing) {
    const QSize natural = picture.naturalSize();
    if (mode != DisplayMode::Stretch || framing.isNull() || natural.isEmpty())
        return {};
    const QRect kept = KeptFraming(framing, natural);
    return kept == QRect(QPoint(0, 0), natural) ? QRect() : kept;
}

bool enlarges(QSize shown, QSize natural) {
    return qint64(shown.width()) * shown.height() > qint64(natural.width()) * natural.height();
}
} // namespace

QRect PictureTarget(const ScalablePicture &picture, DisplayMode mode, QSize box) {
    const QSize natural = picture.naturalSize();
    if (natural.isEmpty() || box.isEmpty())
        return {};
    switch (mode) {
    case DisplayMode::ActualSize:
        return QRect(QPoint(0, 0), natural);
    case DisplayMode::Stretch:
        return QRect(QPoint(0, 0), box);
    case DisplayMode::Fit:
        return FitRect(natural, box);
    }
    return {};
}

QSize ShownPixels(const ScalablePicture &picture, DisplayMode mode, QSize box, qreal ratio,
                  const QRect &framing) {
    const QSize target = (QSizeF(PictureTarget(picture, mode, box).size()) * ratio).toSize();
    const QRect part = partShown(picture, mode, framing);
    if (part.isNull() || target.isEmpty())
        return target;
    const QSize natural = picture.naturalSize();
    return QSize(int(std::ceil(double(target.width()) * natural.width() / part.width())),
                 int(std::ceil(double(target.height()) * natural.height() / part.height())));
}

ScalablePicture ServedPicture(const ScalablePicture &picture, DisplayMode mode, QSize box,
                              qreal ratio, PictureLevels *levels, const QRect &framing) {
    const QSize shown = ShownPixels(picture, mode, box, ratio, framing);
    if (shown.isEmpty() || picture.serves(shown))
        return picture;
    return levels ? levels->at(picture, shown) : picture.decodedFor(shown);
}

BoxPicture LayOutPicture(const ScalablePicture &picture, DisplayMode mode, QSize box, qreal ratio,
                         PictureLevels *levels, const QRect &framing) {
    BoxPicture laid;
    laid.target = PictureTarget(picture, mode, box);
    if (laid.target.isEmpty())
        return laid;
    laid.source = picture.decoded();
    laid.sourcePart = laid.source.rect();
    const QSize device = (QSizeF(laid.target.size()) * ratio).toSize();
    const QSize natural = picture.naturalSize();
    const QRect part = partShown(picture, mode, framing);
    if (part.isNull()) {
        // A typed size costs one scaling, from a copy of the picture a few times the size rather
        // than from the whole photo.
        if (!enlarges(device, natural) && device != laid.source.size()) {
            laid.shrunk = levels ? levels->scaledDown(picture, device) : picture.scaledDown(device);
            laid.shrunk.setDevicePixelRatio(ratio);
        }
        return laid;
    }
    // The framed part in the decode's pixels, and the decode's whole pixels that hold it.
    const double across = double(laid.source.width()) / natural.width();
    const double down = double(laid.source.height()) / natural.height();
    laid.sourcePart =
        QRectF(part.x() * across, part.y() * down, part.width() * across, part.height() * down);
    if (enlarges(ShownPixels(picture, mode, box, ratio, framing), natural))
        return laid;
    // The decode's pixels nearest the part. A reduced decode serves only sizes it covers four
    // times over, so rounding the part to its pixels moves the picture by less than a quarter of
    // a device pixel; a whole decode holds the part exactly.
    const QRect held = laid.sourcePart.toRect() & laid.source.rect();
    laid.shrunk =
        levels ? levels->scaledDown(picture, held, device) : picture.scaledDown(held, device);
    laid.shrunk.setDevicePixelRatio(ratio);
    return laid;
}

void DrawBoxPicture(QPainter &painter, const BoxPicture &laid, qreal ratio) {
    if (laid.target.isEmpty())
        return;
    if (!laid.shrunk.isNull() && laid.shrunk.devicePixelRatio() == ratio) {
        painter.drawImage(laid.target.topLeft(), laid.shrunk);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(laid.target), laid.source, laid.sourcePart);
    painter.restore();
}
