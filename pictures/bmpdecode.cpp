/*
 * Turns the pixel data of a BMP into an image of 32-bit pixels. DecodeBmp picks the image format,
 * then one of four readers by coding and bit depth; each maps stored rows to image rows and writes
 * straight into the image's lines. The readers take offsets and row lengths from the header as
 * they are, so its valid and complete flags have to be tested before any of them runs.
 */
#include "pictures/bmpdecode.h"

#include "pictures/bmprunlength.h"
#include "pictures/unusedalpha.h"

#include <QList>

#include <array>
#include <bit>
#include <cmath>

namespace {

// One channel of a bit-field pixel: where it lies and how to widen it to 8 bits.
class Channel {
public:
    // An absent channel has mask 0, whose count of trailing zeros is 32, too wide a shift for a
    // quint32. For a mask that is one run of bits, most is the channel's largest value, 31 for 5
    // bits.
    explicit Channel(quint32 mask)
        : mask(mask), shift(mask ? std::countr_zero(mask) : 0),
          most(mask ? quint64(mask >> shift) : 0) {}
    bool present() const { return mask != 0; }
    int value(quint32 pixel) const {
        // Adding half of most rounds to the nearest: of 5 bits, 16 gives (4080 + 15) / 31 = 132.
        // The product is taken in 64 bits because a wide channel times 255 would overflow 32.
        return most ? int((quint64((pixel & mask) >> shift) * 255 + most / 2) / most) : 0;
    }

private:
    quint32 mask;
    int shift;
    quint64 most;
};

QList<QRgb> ReadPalette(const QByteArray &bytes, const BmpHeader &h) {
    QList<QRgb> palette(h.paletteEntries);
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData()) + h.paletteOffset;
    for (QRgb &entry : palette) {
        // Entries are stored blue, green, red; the fourth byte of a 4-byte entry is stepped over.
        entry = qRgb(p[2], p[1], p[0]);
        p += h.paletteEntryBytes;
    }
    return palette;
}

// A file may state fewer colours than its pixel bits can index.
QRgb Lookup(const QList<QRgb> &palette, uint index) {
    return index < uint(palette.size()) ? palette[index] : qRgb(0, 0, 0);
}

// Rows are stored bottom up unless the header says otherwise: in a picture 10 high, stored row 0
// is image row 9.
int RowOf(const BmpHeader &h, int stored) {
    return h.topDown ? stored : h.size.height() - 1 - stored;
}

void DecodeIndexed(const QByteArray &bytes, const BmpHeader &h, QImage &image) {
    const QList<QRgb> palette = ReadPalette(bytes, h);
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData()) + h.pixelOffset;
    const int bits = h.bitCount, perByte = 8 / bits;
    const uint valueMask = (1u << bits) - 1;
    for (int stored = 0; stored < h.size.height(); ++stored) {
        const uchar *row = data + stored * h.rowBytes;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(RowOf(h, stored)));
        for (int x = 0; x < h.size.width(); ++x) {
            // The leftmost pixel lies in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1
            // by 0.
            const int shift = 8 - bits * (x % perByte + 1);
            line[x] = Lookup(palette, (row[x / perByte] >> shift) & valueMask);
        }
    }
}

void DecodeRunLength(const QByteArray &bytes, const BmpHeader &h, QImage &image) {
    const QList<QRgb> palette = ReadPalette(bytes, h);
    const bool colours = h.coding == BmpHeader::Coding::RunLength24;
    // Filled before the walk, because pixels that the codes skip are not written later.
    image.fill(colours ? qRgb(0, 0, 0) : Lookup(palette, 0));
    // The walk hands over a colour for 24-bit runs and a palette index for the others; the colour
    // needs its alpha byte set.
    WalkBmpRunLength(bytes, h, [&](int stored, int x, uint value) {
        reinterpret_cast<QRgb *>(image.scanLine(RowOf(h, stored)))[x] =
            colours ? 0xFF000000u | value : Lookup(palette, value);
    });
}

// 16-bit channels in fixed point with 13 bits of fraction, linear light, as Windows' 64-bit
// bitmaps hold them; no library here reads them. Clamped to 0..1, the colours encoded as sRGB.
void DecodeFixedPoint64(const QByteArray &bytes, const BmpHeader &h, QImage &image) {
    // Built once, on the first call. It has 8193 entries because 8192, which stands for 1.0, is
    // itself a valid index; 4096, half the light, becomes 188.
    static const std::array<uchar, 8193> srgb = [] {
        std::array<uchar, 8193> table{};
        for (int v = 0; v <= 8192; ++v) {
            const double linear = v / 8192.0;
            const double encoded =
                linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
            table[v] = uchar(qBound(0, qRound(encoded * 255), 255));
        }
        return table;
    }();
    const auto sample = [](const uchar *p) {
        // The samples are signed, so values below 0 occur; the clamp also keeps the index inside
        // the table.
        return qBound(0, int(qint16(p[0] | p[1] << 8)), 8192);
    };
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData()) + h.pixelOffset;
    for (int stored = 0; stored < h.size.height(); ++stored) {
        const uchar *p = data + stored * h.rowBytes;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(RowOf(h, stored)));
        // Samples lie in the order blue, green, red, alpha. Alpha is no light and skips the sRGB
        // curve: 4096 gives 128.
        for (int x = 0; x < h.size.width(); ++x, p += 8)
            line[x] = qRgba(srgb[sample(p + 4)], srgb[sample(p + 2)], srgb[sample(p)],
                            qRound(sample(p + 6) * 255 / 8192.0));
    }
}

void DecodeDirect(const QByteArray &bytes, const BmpHeader &h, QImage &image) {
    const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]), alpha(h.masks[3]);
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData()) + h.pixelOffset;
    const int pixelBytes = h.bitCount / 8;
    for (int stored = 0; stored < h.size.height(); ++stored) {
        const uchar *p = data + stored * h.rowBytes;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(RowOf(h, stored)));
        for (int x = 0; x < h.size.width(); ++x, p += pixelBytes) {
            quint32 pixel = 0;
            // The lowest byte comes first in the file, so the bytes are joined from the last: 00
            // 7C becomes 0x7C00, full red under the default 16-bit masks.
            for (int k = pixelBytes - 1; k >= 0; --k)
                pixel = (pixel << 8) | p[k];
            line[x] = qRgba(red.value(pixel), green.value(pixel), blue.value(pixel),
                            alpha.present() ? alpha.value(pixel) : 255);
        }
    }
}

} // namespace

QImage DecodeBmp(const QByteArray &bytes, const BmpHeader &header) {
    if (!header.valid || !header.complete)
        return {};
    // A 64-bit pixel carries its alpha without a mask, so the bit count alone decides there.
    const bool withAlpha = (header.masks[3] != 0 && header.bitCount >= 16) || header.bitCount == 64;
    QImage image(header.size, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    switch (header.coding) {
    case BmpHeader::Coding::RunLength8:
    case BmpHeader::Coding::RunLength4:
    case BmpHeader::Coding::RunLength24:
        DecodeRunLength(bytes, header, image);
        break;
    case BmpHeader::Coding::Plain:
    case BmpHeader::Coding::BitFields:
        if (header.bitCount == 64)
            DecodeFixedPoint64(bytes, header, image);
        else if (header.bitCount <= 8)
            DecodeIndexed(bytes, header, image);
        else
            DecodeDirect(bytes, header, image);
        break;
    }
    // Has to come last, since it judges the alpha of the finished picture.
    OpaqueWhenAllTransparent(image);
    return image;
}
