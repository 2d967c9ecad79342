/*
 * Encodes an image in memory through a QBuffer; when the writer fails, an empty array is returned,
 * whatever it had already put in the buffer.
 */
#include "support/imagebytes.h"

#include <QBuffer>
#include <QImageWriter>

namespace support {

QByteArray ImageBytes(const QImage &image, const char *format, int quality, Scan scan) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(scan == Scan::Progressive);
    if (!writer.write(image))
        return {};
    return bytes;
}

} // namespace support
