/*
 * Turns a picture into PNG or JPEG bytes in memory through one shared helper, which throws
 * std::runtime_error with the writer's message when encoding fails.
 */
#include "encode.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <stdexcept>

namespace artwork {
namespace {

// A negative quality leaves the writer's default in place, as PNG does.
QByteArray encode(const QImage &image, const char *format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        throw std::runtime_error(writer.errorString().toStdString());
    return bytes;
}

} // namespace

QByteArray encodePng(const QImage &image) {
    // PNG stores colour not multiplied by alpha, hence ARGB32.
    return encode(image.convertToFormat(QImage::Format_ARGB32), "png", -1);
}

QByteArray encodeJpeg(const QImage &image) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return encode(flat, "jpeg", 92);
}

} // namespace artwork
