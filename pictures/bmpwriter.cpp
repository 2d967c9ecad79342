/*
 * Turns an image into the bytes of a 24-bit BMP and turns such bytes back into an image. Both
 * directions share the layout constants and rowSize, and the reader compares the header fields
 * with the values the writer puts there, so a changed field must change in both. Pixels start at
 * byte 54, straight after the two headers.
 */
#include "pictures/bmpwriter.h"

#include <QtEndian>

#include <cstring>

namespace {
constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int PixelOffset = FileHeaderSize + InfoHeaderSize;
// The widest row whose file still fits the 32-bit size fields and one QByteArray.
constexpr qint64 MaxFileSize = 0x7fff0000;

// Rounds the bits of a row up to whole 32-bit words: width 3 gives 72 bits, (72 + 31) / 32 = 3
// words, so 12 bytes for 9 bytes of colour.
qint64 rowSize(qint64 width) {
    return (24 * width + 31) / 32 * 4;
}

void put16(char *at, quint16 value) {
    qToLittleEndian(value, at);
}
void put32(char *at, quint32 value) {
    qToLittleEndian(value, at);
}
quint16 get16(const char *at) {
    return qFromLittleEndian<quint16>(at);
}
quint32 get32(const char *at) {
    return qFromLittleEndian<quint32>(at);
}
} // namespace

QByteArray BitmapFileBytes(const QImage &image) {
    if (image.isNull())
        return {};
    // The file's byte order, so each row is one copy.
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    if (bgr.isNull())
        return {};
    const int width = bgr.width();
    const int height = bgr.height();
    const qint64 stride = rowSize(width);
    const qint64 imageSize = stride * height;
    if (PixelOffset + imageSize > MaxFileSize)
        return {};

    QByteArray bytes(PixelOffset + imageSize, '\0');
    char *out = bytes.data();
    out[0] = 'B';
    out[1] = 'M';
    put32(out + 2, quint32(bytes.size()));
    put32(out + 10, PixelOffset);
    put32(out + 14, InfoHeaderSize);
    put32(out + 18, quint32(width));
    // A positive height declares the rows bottom first, so the loop below must put image row 0
    // last.
    put32(out + 22, quint32(height));
    put16(out + 26, 1);
    put16(out + 28, 24);
    put32(out + 34, quint32(imageSize));
    // Compression, resolutions and colour counts stay 0, as does the row padding.

    for (int y = 0; y < height; ++y)
        std::memcpy(out + PixelOffset + (height - 1 - y) * stride, bgr.constScanLine(y),
                    size_t(width) * 3);
    return bytes;
}

QImage BitmapFileImage(const QByteArray &bytes) {
    // The header reads below all end before byte 54, so this one test covers them.
    if (bytes.size() < PixelOffset)
        return {};
    const char *in = bytes.constData();
    const quint32 width = get32(in + 18);
    const quint32 height = get32(in + 22);
    // The upper limits keep the casts to int valid and also turn away a negative height, which
    // would mean rows stored top first.
    if (in[0] != 'B' || in[1] != 'M' || get32(in + 10) != PixelOffset ||
        get32(in + 14) != InfoHeaderSize || get16(in + 26) != 1 || get16(in + 28) != 24 ||
        get32(in + 30) != 0 || width == 0 || height == 0 || width > 0x7fffffff ||
        height > 0x7fffffff)
        return {};
    const qint64 stride = rowSize(width);
    const qint64 imageSize = stride * qint64(height);
    if (imageSize > MaxFileSize || get32(in + 34) != imageSize ||
        get32(in + 2) != quint32(bytes.size()) || bytes.size() != PixelOffset + imageSize)
        return {};

    QImage image(int(width), int(height), QImage::Format_BGR888);
    if (image.isNull())
        return {};
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), in + PixelOffset + (image.height() - 1 - y) * stride,
                    size_t(width) * 3);
    return image.convertToFormat(QImage::Format_RGB888);
}
