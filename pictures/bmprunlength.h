#pragma once

#include "pictures/bmpheader.h"
#include "pictures/bytereader.h"

#include <QByteArray>

// Walks the run-length codes of an RLE8, RLE4 or OS/2 RLE24 BMP, handing every pixel the codes
// give to pixel(row, x, value), rows counted in the order they are stored; the value is a colour
// table index, or for RLE24 the colour as 0xRRGGBB. Pixels the codes skip (a
// delta, an early end of line or of the bitmap) are never handed over. True when the codes reach
// their end-of-bitmap code or the last row; false when the bytes end first.
template <typename Pixel>
bool WalkBmpRunLength(const QByteArray &bytes, const BmpHeader &h, Pixel pixel) {
    const bool four = h.coding == BmpHeader::Coding::RunLength4;
    const bool colours = h.coding == BmpHeader::Coding::RunLength24;
    const auto colourAt = [&](qint64 at) {
        return uint(uchar(bytes[at])) | uint(uchar(bytes[at + 1])) << 8 |
               uint(uchar(bytes[at + 2])) << 16;
    };
    const int width = h.size.width(), rows = h.size.height();
    ByteReader in(bytes, h.pixelOffset);
    int row = 0;
    qint64 x = 0;
    const auto put = [&](uint index) {
        if (x < width)
            pixel(row, int(x), index);
        ++x;
    };
    while (row < rows) {
        const uint count = in.u8();
        const uint code = in.u8();
        if (!in.ok())
            return false;
        if (count > 0 && colours) { // a run of one colour, whose first byte was the code
            const qint64 at = in.position() - 1;
            if (!in.skip(2))
                return false;
            const uint colour = colourAt(at);
            for (uint k = 0; k < count; ++k)
                put(colour);
        } else if (count > 0) { // a run of one value, or of two alternating ones in RLE4
            for (uint k = 0; k < count; ++k)
                put(four ? ((k & 1) ? code & 0x0F : code >> 4) : code);
        } else if (code == 0) { // end of line
            ++row;
            x = 0;
        } else if (code == 1) { // end of bitmap
            return true;
        } else if (code == 2) { // delta: right, then down
            x += in.u8();
            row += int(in.u8());
        } else { // absolute pixels, padded to 16 bits
            const uint dataBytes = four ? (code + 1) / 2 : colours ? code * 3 : code;
            const qint64 start = in.position();
            if (!in.skip(dataBytes + (dataBytes & 1)))
                return false;
            for (uint k = 0; k < code; ++k) {
                if (colours) {
                    put(colourAt(start + 3 * qint64(k)));
                    continue;
                }
                const uint byte = uchar(bytes[start + (four ? k / 2 : k)]);
                put(four ? ((k & 1) ? byte & 0x0F : byte >> 4) : byte);
            }
        }
    }
    return in.ok();
}
