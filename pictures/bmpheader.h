#pragma once

#include <QByteArray>
#include <QSize>

#include <array>

// What a BMP file's headers say, read once and consulted by every check and by the decoder:
// the OS/2 core header (12 bytes), the OS/2 2.x headers (16 to 64 bytes) and the Windows headers
// of 40, 52 and 56 bytes (Adobe's, with the colour masks inside) and of 108 and 124 bytes. A BMP
// that carries a JPEG or PNG, and an OS/2 bitmap array, are read as the file inside
// (bmpinner.h); OS/2's Huffman coding and CMYK are not read.
struct BmpHeader {
    enum class Coding { Plain, RunLength8, RunLength4, RunLength24, BitFields };

    bool valid = false; // a header this decoder can read, of a picture of at least 1 x 1
    QSize size;
    bool topDown = false; // rows stored top first (a negative height)
    int bitCount = 0;     // 64: 16-bit channels of fixed point, 13 bits of fraction, linear light
    Coding coding = Coding::Plain;
    // Red, green, blue and alpha as bit masks of a 16- or 32-bit pixel; alpha 0 when the file
    // gives none (a plain file's header of 56 bytes or more may give one for its spare bits).
    std::array<quint32, 4> masks{};
    qint64 paletteOffset = 0;
    int paletteEntries = 0;    // the colours the file holds, at most 2^bitCount
    int paletteEntryBytes = 4; // 3 in the OS/2 core format
    qint64 pixelOffset = 0;
    qint64 rowBytes = 0; // of plain data, padded to 4 bytes
    // Every row lies inside the bytes, or the run-length codes reach their end-of-bitmap code or
    // the last row: a cut file is refused rather than shown with made-up rows.
    bool complete = false;
};

BmpHeader ReadBmpHeader(const QByteArray &bytes);
