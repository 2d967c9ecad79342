#include "pictures/decode.h"

#include "pictures/decodeahead.h"
#include "pictures/decodechecks.h"
#include "pictures/picturecomplete.h"
#include "pictures/tgadecode.h"

#include <QBuffer>
#include <QImageReader>

namespace {

constexpr qint64 AllocationLimitBytes = qint64(DecodeAllocationLimitMiB) * 1024 * 1024;

// Qt detects the format from the content and would otherwise reach every installed plugin.
bool IsReadFormat(const QByteArray &format) {
    return format == "jpeg" || format == "png" || format == "gif" || format == "bmp";
}

// Refusals that must come before read(): too slow, or memory the file does not supply.
bool PassesChecks(const QByteArray &bytes, const QByteArray &format) {
    if (!PictureDataComplete(bytes, format))
        return false;
    if (format == "jpeg")
        return CountJpegScans(bytes, MaxJpegScans) <= MaxJpegScans;
    if (format == "bmp")
        return BmpPixelsInside(bytes);
    return true;
}

QImage ReadWithQt(QImageReader &reader, QSize scaledSize) {
    // The reader checks its limit against the scaled size only: a picture refused in full is
    // refused as an icon too.
    // (A BMP stored top row first gives a negative height.)
    const QSize full = reader.size();
    if (qAbs(qint64(full.width()) * full.height()) * 4 > AllocationLimitBytes)
        return {};
    if (scaledSize.isValid()) {
        // The reader scales before it turns the picture upright.
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        reader.setScaledSize(turned ? scaledSize.transposed() : scaledSize);
    }
    QImage image;
    if (reader.format() == "bmp") {
        // The BMP reader skips pixels without writing them (run-length delta codes, an early
        // end, a compression it does not know); it fills the picture it is given when size and
        // format match, so it gets a cleared one.
        const QSize size(reader.size().width(), qAbs(reader.size().height()));
        image = QImage(size, reader.imageFormat());
        if (image.isNull())
            return {};
        image.fill(0);
    }
    if (!reader.read(&image))
        return {};
    return image;
}

} // namespace

QImage DecodePicture(const QByteArray &bytes, QSize scaledSize) {
    if (std::optional<QImage> ahead = TakeDecodedAhead(bytes, scaledSize))
        return *std::move(ahead);
    return DecodePictureNow(bytes, scaledSize);
}

QImage DecodePictureNow(const QByteArray &bytes, QSize scaledSize) {
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(DecodeAllocationLimitMiB);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    QImage image;
    if (IsReadFormat(format)) {
        if (!PassesChecks(bytes, format))
            return {};
        image = ReadWithQt(reader, scaledSize);
    } else if (PictureDataComplete(bytes, "tga")) {
        image = DecodeTga(bytes, AllocationLimitBytes);
    }
    if (!image.isNull() && scaledSize.isValid() && image.size() != scaledSize)
        image = image.scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}
