#pragma once

#include "pictures/bmpheader.h"
#include "pictures/bytereader.h"

#include <QByteArray>

// Walks the run-length codes of an RLE8 or RLE4 BMP, handing every pixel the codes give to
// pixel(row, x, index), rows counted in the order they are stored. Pixels the codes skip (a
// delta, an early end of line or of the bitmap) are never handed over. True when the codes reach
// their end-of-bitmap code or the last row; false when the bytes end first.
template <typename Pixel>
bool WalkBmpRunLength(const QByteArray &bytes, const BmpHeader &h, Pixel pixel) {
    const bool four = h.coding == BmpHeader::Coding::RunLength4;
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
        if (count > 0) { // a run of one value, or of two alternating ones in RLE4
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
            const uint dataBytes = four ? (code + 1) / 2 : code;
            const qint64 start = in.position();
            if (!in.skip(dataBytes + (dataBytes & 1)))
                return false;
            for (uint k = 0; k < code; ++k) {
                const uint byte = uchar(bytes[start + (four ? k / 2 : k)]);
                put(four ? ((k & 1) ? byte & 0x0F : byte >> 4) : byte);
            }
        }
    }
    return in.ok();
}
