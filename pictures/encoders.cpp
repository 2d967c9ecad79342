/*
 * Chooses an encoder by format and gives back the finished file in memory, and maps file name
 * suffixes to those formats.
 */
#include "pictures/encoders.h"

#include "pictures/gifencode.h"
#include "pictures/jpegencode.h"

#include <QBuffer>
#include <QImageWriter>

namespace {
struct SuffixFormat {
    const char *suffix;
    PictureFormat format;
};

constexpr SuffixFormat suffixFormats[] = {
    {"png", PictureFormat::Png},
    {"jpg", PictureFormat::Jpeg},
    {"jpeg", PictureFormat::Jpeg},
    {"gif", PictureFormat::Gif},
};

QByteArray encodePng(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(PngQuality);
    // A failed write may leave part of a file in the buffer, so an empty array is returned instead
    // of bytes.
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

std::optional<PictureFormat> FormatForSuffix(const QString &suffix) {
    // The whole suffix is compared, without a dot: JPG finds Jpeg, while .jpg or an unlisted
    // suffix gives nullopt.
    for (const SuffixFormat &kind : suffixFormats) {
        if (suffix.compare(QLatin1String(kind.suffix), Qt::CaseInsensitive) == 0)
            return kind.format;
    }
    return std::nullopt;
}
