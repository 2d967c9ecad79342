#include "pack/pictureex.h"

#include "pack/decode.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// round(numerator / denominator) with halves rounded up, for non-negative values.
qint64 RoundedQuotient(qint64 numerator, qint64 denominator) {
    return (2 * numerator + denominator) / (2 * denominator);
}

// A dimension's ratio to the area in thousandths; 0 when it does not exceed the area.
qint64 Thousandths(int length, int areaLength) {
    return length > areaLength ? RoundedQuotient(qint64(length) * 1000, areaLength) : 0;
}

} // namespace

QRect FitRect(QSize picture, QSize area) {
    if (picture.isEmpty() || area.isEmpty())
        return {};
    QSize drawn = picture;
    const qint64 rw = Thousandths(picture.width(), area.width());
    const qint64 rh = Thousandths(picture.height(), area.height());
    if (rw > 0 || rh > 0) {
        const qint64 k = std::max(rw, rh);
        // A side that rounds to nothing keeps one pixel: a thin picture stays visible.
        drawn =
            QSize(int(std::max<qint64>(1, RoundedQuotient(qint64(picture.width()) * 1000, k))),
                  int(std::max<qint64>(1, RoundedQuotient(qint64(picture.height()) * 1000, k))));
    }
    // Offsets rounded down, also when the drawn size overshoots the area.
    const auto offset = [](int areaLength, int length) {
        const int d = areaLength - length;
        return d >= 0 ? d / 2 : -((1 - d) / 2);
    };
    return QRect(QPoint(offset(area.width(), drawn.width()), offset(area.height(), drawn.height())),
                 drawn);
}

PictureEx::PictureEx(QWidget *parent) : QWidget(parent) {
    // No background of its own: the box starts from transparent and the parent and the
    // siblings below show where the picture does not cover it.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureEx::setDisplayMode(DisplayMode newMode) {
    mode = newMode;
    layOut();
}

void PictureEx::setPictureBytes(const QByteArray &newBytes) {
    bytes = newBytes;
    decoded = DecodePicture(bytes);
    layOut();
}

void PictureEx::resizeEvent(QResizeEvent *) {
    layOut();
}

void PictureEx::layOut() {
    target = QRect();
    shrunk = QImage();
    if (!decoded.isNull() && !size().isEmpty()) {
        switch (mode) {
        case DisplayMode::ActualSize:
            target = QRect(QPoint(0, 0), decoded.size());
            break;
        case DisplayMode::Stretch:
            target = rect();
            break;
        case DisplayMode::Fit:
            target = FitRect(decoded.size(), size());
            break;
        }
    }
    // A picture drawn smaller than it is gets scaled once here, with a filter that averages, so
    // painting only copies. An enlarged one is scaled by the painter, which rasterises only the
    // visible part: a box may be up to 32627 pixels square.
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(target.size()) * ratio).toSize();
    if (!target.isEmpty() && device != decoded.size() &&
        qint64(device.width()) * device.height() <= qint64(decoded.width()) * decoded.height()) {
        shrunk = decoded.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        shrunk.setDevicePixelRatio(ratio);
    }
    update();
}

void PictureEx::paintEvent(QPaintEvent *) {
    if (target.isEmpty())
        return;
    QPainter painter(this);
    if (!shrunk.isNull() && shrunk.devicePixelRatio() == devicePixelRatioF()) {
        painter.drawImage(target.topLeft(), shrunk);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, decoded);
}

void PictureEx::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        emit leftPressed(at.x(), at.y());
    }
}
