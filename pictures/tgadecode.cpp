/*
 * Turns the stored pixels of a TGA into a QImage of the same size. DecodeTga refuses a header not
 * marked valid and complete, then fills the rows by drawing one colour at a time from a
 * PixelSource, which hides run-length packets, colour map lookups and the pixel layouts. The
 * source keeps a single read position, so pixels must be drawn once each in stored order; the
 * loops move the target, not the source, to honour the picture's origin.
 */
#include "pictures/tgadecode.h"

#include "pictures/bytereader.h"
#include "pictures/unusedalpha.h"

#include <QList>

namespace {

// Adding 15, half the divisor, rounds to the nearest value: 31 gives 255, and 16 gives 4095 / 31 =
// 132.
uint Scale5(uint v) {
    return (v * 255 + 15) / 31;
}

// One stored colour of 15, 16, 24 or 32 bits, little-endian BGR(A) as TGA keeps them.
QRgb ReadColour(ByteReader &in, int bits, bool alpha) {
    if (bits == 15 || bits == 16) {
        const uint v = in.le16();
        const uint a = (alpha && bits == 16) ? ((v & 0x8000) ? 255 : 0) : 255;
        return qRgba(int(Scale5((v >> 10) & 31)), int(Scale5((v >> 5) & 31)), int(Scale5(v & 31)),
                     int(a));
    }
    const uint b = in.u8(), g = in.u8(), r = in.u8();
    // The fourth byte is consumed even when alpha is not shown; otherwise the next colour would
    // start one byte early.
    const uint a = bits == 32 ? in.u8() : 255;
    return qRgba(int(r), int(g), int(b), int(alpha ? a : 255));
}

QList<QRgb> ReadColourMap(const QByteArray &bytes, const TgaHeader &h) {
    ByteReader in(bytes, h.mapOffset);
    QList<QRgb> map(h.mapLength);
    for (QRgb &entry : map)
        entry = ReadColour(in, h.mapEntryBits, h.alpha);
    return map;
}

class PixelSource {
public:
    PixelSource(const QByteArray &bytes, const TgaHeader &h)
        : in(bytes, h.pixelOffset), header(h), alpha(h.alpha) {
        if (h.colourMapped)
            map = ReadColourMap(bytes, h);
    }

    QRgb next() {
        if (!header.runLength)
            return read();
        // Packet state outlives a row, so a run may cross row ends. Byte 0x83 sets left to 4 and
        // repeats one colour; 0x03 reads four separate ones.
        if (left == 0) {
            const uint packet = in.u8();
            left = int(packet & 0x7F) + 1;
            repeating = packet & 0x80;
            if (repeating)
                repeated = read();
        }
        --left;
        return repeating ? repeated : read();
    }

private:
    QRgb read() {
        if (header.colourMapped) {
            // Stored indexes count from mapFirst: with mapFirst 16, a stored 18 picks map[2],
            // while 3 becomes -13 and falls to black.
            const qint64 index =
                qint64(header.pixelBits == 8 ? in.u8() : in.le16()) - header.mapFirst;
            return index >= 0 && index < map.size() ? map[index] : qRgb(0, 0, 0);
        }
        if (header.grey) {
            const int v = int(in.u8());
            const int a = header.pixelBits == 16 ? int(in.u8()) : 255;
            return qRgba(v, v, v, alpha ? a : 255);
        }
        return ReadColour(in, header.pixelBits, alpha);
    }

    ByteReader in;
    // Held by reference, so the header must outlive the source.
    const TgaHeader &header;
    const bool alpha;
    QList<QRgb> map;
    int left = 0;
    bool repeating = false;
    QRgb repeated = 0;
};

} // namespace

QImage DecodeTga(const QByteArray &bytes, const TgaHeader &header) {
    if (!header.valid || !header.complete)
        return {};
    const int width = header.size.width(), height = header.size.height();
    const QImage::Format format = !header.alpha          ? QImage::Format_RGB32
                                  : header.premultiplied ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_ARGB32;
    QImage image(header.size, format);
    if (image.isNull())
        return {};
    PixelSource source(bytes, header);
    for (int row = 0; row < height; ++row) {
        auto *line =
            reinterpret_cast<QRgb *>(image.scanLine(header.topToBottom ? row : height - 1 - row));
        for (int column = 0; column < width; ++column)
            line[header.rightToLeft ? width - 1 - column : column] = source.next();
    }
    OpaqueWhenAllTransparent(image);
    return image;
}
