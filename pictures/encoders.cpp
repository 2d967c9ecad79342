#include "pictures/encoders.h"

#include "pictures/gifencode.h"
#include "pictures/jpegencode.h"

#include <QBuffer>
#include <QImageWriter>

namespace {
QByteArray encodePng(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(PngQuality);
    if (!writer.write(image))
        return {};
    return bytes;
}
} // namespace

QByteArray EncodePicture(const QImage &image, PictureFormat format) {
    if (image.isNull())
        return {};
    switch (format) {
    case PictureFormat::Jpeg:
        return EncodeJpeg(image, JpegQuality);
    case PictureFormat::Png:
        return encodePng(image);
    case PictureFormat::Gif:
        return EncodeGif(image);
    }
    return {};
}
