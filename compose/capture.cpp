#include "compose/capture.h"

#include "pictures/bmpwriter.h"

#include <QImage>
#include <QWidget>

namespace {
QImage captureImage(const QWidget *widget, int width, int height) {
    if (!widget || widget->width() <= 0 || widget->height() <= 0 || width <= 0 || height <= 0)
        return {};
    QWidget *top = widget->window();
    const QRect source(widget->mapTo(top, QPoint(0, 0)), widget->size());

    // Device-pixel ratio 1: widgets paint in logical pixels, so the image is 1:1 even where the
    // screen shows them at twice the size.
    QImage image(widget->size(), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(1);
    image.fill(Qt::black);
    // Rendering the top-level window over the region draws every control in stacking order,
    // clipped to the rectangle. The window renders only what lies inside it, and the corner of
    // what it renders lands at the offset.
    const QRect shown = source & top->rect();
    if (!shown.isEmpty())
        top->render(&image, shown.topLeft() - source.topLeft(), QRegion(shown),
                    QWidget::DrawWindowBackground | QWidget::DrawChildren);

    if (image.size() != QSize(width, height))
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}
} // namespace

QByteArray CaptureWindowBmp(const QWidget *widget, int width, int height) {
    return BitmapFileBytes(captureImage(widget, width, height));
}

QImage CaptureWindowImage(const QWidget *widget, int width, int height) {
    // 24 bits, as the bitmap keeps them: the alpha byte of the 32-bit rendering is dropped.
    // Converted from a named image: Qt's in-place conversion of a temporary to 24 bits is a
    // plain per-pixel loop, ten times slower than its copying converter.
    const QImage rendered = captureImage(widget, width, height);
    return rendered.convertToFormat(QImage::Format_RGB888);
}
