/*
 * Walks a PNG's chunks from behind the signature and gathers, without inflating anything, the
 * size, pixel format, amount of compressed data, transparency chunk and orientation. The walk ends
 * at IEND, at a chunk that runs past the end or at an oversized length, and returns what it has
 * read so far. rawBytes and WithoutTrns then work from that result alone.
 */
#include "pictures/pngheader.h"

#include "pictures/bytereader.h"
#include "pictures/orientation.h"

#include <limits>

namespace {

constexpr qint64 SignatureBytes = 8;

constexpr quint32 Chunk(const char (&name)[5]) {
    return quint32(uchar(name[0])) << 24 | quint32(uchar(name[1])) << 16 |
           quint32(uchar(name[2])) << 8 | quint32(uchar(name[3]));
}

int Channels(int colourType) {
    switch (colourType) {
    case 2:
        return 3;
    case 4:
        return 2;
    case 6:
        return 4;
    default:
        return 1; // grey or palette
    }
}

} // namespace

qint64 PngHeader::rawBytes() const {
    // One filter byte, then the row's bits rounded up to whole bytes: 10 palette pixels of 4 bits
    // give 1 + (40 + 7) / 8 = 6.
    const qint64 rowBytes = 1 + (qint64(size.width()) * Channels(colourType) * bitDepth + 7) / 8;
    // Up to 2^31 rows of up to 2^34 bytes: more than any count of bytes can say.
    return rowBytes > std::numeric_limits<qint64>::max() / qMax(size.height(), 1)
               ? std::numeric_limits<qint64>::max()
               : qint64(size.height()) * rowBytes;
}

PngHeader ReadPngHeader(const QByteArray &bytes) {
    PngHeader h;
    ByteReader in(bytes, SignatureBytes);
    bool first = true;
    // The smallest chunk takes 12 bytes: length, type and CRC, 4 each, around no data.
    while (in.left() >= 12) {
        const qint64 at = in.position();
        const quint32 length = in.be32();
        const quint32 type = in.be32();
        if (length > 0x7FFFFFFF)
            break;
        const qint64 data = in.position();
        const bool inside = in.skip(qint64(length) + 4);
        if (first) { // IHDR comes first, or this is no PNG to read
            if (type != Chunk("IHDR") || length < 13 || !inside)
                return h;
            ByteReader ihdr(bytes, data);
            const quint32 width = ihdr.be32(), height = ihdr.be32();
            h.bitDepth = int(ihdr.u8());
            h.colourType = int(ihdr.u8());
            ihdr.skip(2);
            h.interlaced = ihdr.u8() == 1;
            const bool depthFits = h.bitDepth == 1 || h.bitDepth == 2 || h.bitDepth == 4 ||
                                   h.bitDepth == 8 || h.bitDepth == 16;
            // A header refused here leaves valid false, though bitDepth, colourType and interlaced
            // are already filled in.
            if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF ||
                !depthFits)
                return h;
            h.size = QSize(int(width), int(height));
            h.valid = true;
            first = false;
            continue;
        }
        if (type == Chunk("IDAT")) {
            h.idatBytes += qMin(qint64(length), bytes.size() - data); // a cut chunk: what is there
        } else if (type == Chunk("tRNS") && inside) {
            h.trnsAt = at;
            h.trnsChunkBytes = 12 + qint64(length);
            h.trns = bytes.mid(data, length);
        } else if (type == Chunk("eXIf") && inside) {
            h.orientation = ExifOrientation(bytes.mid(data, length));
        }
        if (type == Chunk("IEND") || !inside)
            break;
    }
    return h;
}

QByteArray WithoutTrns(const QByteArray &bytes, const PngHeader &header) {
    if (header.trnsAt < 0)
        return bytes;
    QByteArray out = bytes;
    // The offset holds only for the bytes the header was read from. The other chunks need no
    // change, as each CRC covers its own chunk alone.
    out.remove(header.trnsAt, header.trnsChunkBytes);
    return out;
}
