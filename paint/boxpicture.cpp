#include "paint/boxpicture.h"

#include "pictures/fit.h"

#include <QPainter>

BoxPicture LayOutPicture(const ScalablePicture &picture, DisplayMode mode, QSize box, qreal ratio) {
    BoxPicture laid;
    const QSize natural = picture.naturalSize();
    if (natural.isEmpty() || box.isEmpty())
        return laid;
    switch (mode) {
    case DisplayMode::ActualSize:
        laid.target = QRect(QPoint(0, 0), natural);
        break;
    case DisplayMode::Stretch:
        laid.target = QRect(QPoint(0, 0), box);
        break;
    case DisplayMode::Fit:
        laid.target = FitRect(natural, box);
        break;
    }
    if (laid.target.isEmpty())
        return laid;
    // A typed size costs one scaling, from a copy of the picture a few times the size rather
    // than from the whole photo.
    const QSize device = (QSizeF(laid.target.size()) * ratio).toSize();
    const bool enlarged =
        qint64(device.width()) * device.height() > qint64(natural.width()) * natural.height();
    if (enlarged) {
        laid.source = picture.inFull(); // drawn from the whole picture, however it was decoded
        return laid;
    }
    laid.source = picture.decoded();
    if (device != laid.source.size()) {
        laid.shrunk = picture.scaledDown(device);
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
