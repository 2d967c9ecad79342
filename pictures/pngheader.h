#pragma once

#include <QByteArray>
#include <QSize>

// What a PNG file's chunks say, read once and consulted by every check and by the decoder.
struct PngHeader {
    bool valid = false; // a signature and an IHDR chunk of at least 1 x 1
    QSize size;
    int bitDepth = 0;
    int colourType = 0;
    bool interlaced = false;
    qint64 idatBytes = 0; // compressed picture data, over every IDAT chunk
    // The tRNS chunk, whole (length, type, data, CRC), and its data; absent when trnsAt < 0.
    qint64 trnsAt = -1;
    qint64 trnsChunkBytes = 0;
    QByteArray trns;
    int orientation = 1; // from an eXIf chunk

    // The picture data inflated, not counting the extra filter bytes of interlacing.
    qint64 rawBytes() const;
    // Deflate gives at most 258 bytes for two bits, 1032:1: more claimed than that cannot be in
    // the file.
    bool plausible() const { return rawBytes() <= idatBytes * 1032 + 4096; }
    // A 16-bit RGB picture with one transparent colour: Qt's reader garbles these, so the key is
    // applied here instead.
    bool needsColourKey() const { return bitDepth == 16 && colourType == 2 && trns.size() == 6; }
};

PngHeader ReadPngHeader(const QByteArray &bytes);

// The file without its tRNS chunk.
QByteArray WithoutTrns(const QByteArray &bytes, const PngHeader &header);
