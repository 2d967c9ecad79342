#include "pack/decode.h"

#include <QBuffer>
#include <QImageReader>

QImage DecodePicture(const QByteArray &bytes, QSize scaledSize)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(512);
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "png" && format != "gif" && format != "bmp")
        return {};
    if (scaledSize.isValid())
        reader.setScaledSize(scaledSize);
    QImage image = reader.read();
    if (!image.isNull() && scaledSize.isValid() && image.size() != scaledSize)
        image = image.scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}
