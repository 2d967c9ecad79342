#include "paint/boxpicture.h"

#include "pictures/fit.h"
#include "pictures/picturelevels.h"

#include <QPainter>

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

QSize ShownPixels(const ScalablePicture &picture, DisplayMode mode, QSize box, qreal ratio) {
    return (QSizeF(PictureTarget(picture, mode, box).size()) * ratio).toSize();
}

ScalablePicture ServedPicture(const ScalablePicture &picture, DisplayMode mode, QSize box,
                              qreal ratio, PictureLevels *levels) {
    const QSize shown = ShownPixels(picture, mode, box, ratio);
    if (shown.isEmpty() || picture.serves(shown))
        return picture;
    return levels ? levels->at(picture, shown) : picture.decodedFor(shown);
}

BoxPicture LayOutPicture(const ScalablePicture &picture, DisplayMode mode, QSize box, qreal ratio,
                         PictureLevels *levels) {
    BoxPicture laid;
    laid.target = PictureTarget(picture, mode, box);
    if (laid.target.isEmpty())
        return laid;
    laid.source = picture.decoded();
    const QSize device = (QSizeF(laid.target.size()) * ratio).toSize();
    const QSize natural = picture.naturalSize();
    const bool enlarged =
        qint64(device.width()) * device.height() > qint64(natural.width()) * natural.height();
    // A typed size costs one scaling, from a copy of the picture a few times the size rather
    // than from the whole photo.
    if (!enlarged && device != laid.source.size()) {
        laid.shrunk = levels ? levels->scaledDown(picture, device) : picture.scaledDown(device);
        laid.shrunk.setDevicePixelRatio(ratio);
    }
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
    painter.drawImage(laid.target, laid.source);
    painter.restore();
}
