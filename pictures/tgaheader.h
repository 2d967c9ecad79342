#pragma once

#include <QByteArray>
#include <QSize>

// What a TGA file's 18-byte header and the layout behind it say, read once and consulted by
// every check and by the decoder.
struct TgaHeader {
    bool valid = false; // a header this decoder can read, of a picture of at least 1 x 1
    QSize size;
    bool runLength = false;
    bool colourMapped = false;
    bool grey = false;
    int pixelBits = 0; // per stored pixel: an index, a grey level or a colour
    int alphaBits = 0; // of each colour, as the descriptor says
    // Whether the stored colours carry an alpha that is shown: the extension area's attributes
    // type where the file has one, else the descriptor's alpha bits, or the fourth byte of a
    // 32-bit colour, which other readers take as alpha whatever the descriptor counts (files
    // whose descriptor was written or edited without them).
    bool alpha = false;
    bool premultiplied = false; // the extension area says the colours are premultiplied
    bool rightToLeft = false;
    bool topToBottom = false;
    int mapFirst = 0; // the index of the colour map's first entry
    int mapLength = 0;
    int mapEntryBits = 0;
    qint64 mapOffset = 0;
    qint64 pixelOffset = 0;
    // Every pixel the header claims lies inside the bytes (run-length packets walked): a cut file
    // is refused rather than shown with made-up rows.
    bool complete = false;
};

TgaHeader ReadTgaHeader(const QByteArray &bytes);
