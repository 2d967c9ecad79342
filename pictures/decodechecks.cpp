#include "pictures/decodechecks.h"

#include <QtEndian>

#include <algorithm>
#include <climits>

namespace {

const uchar *Data(const QByteArray &bytes) {
    return reinterpret_cast<const uchar *>(bytes.constData());
}

quint32 Le32(const QByteArray &bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(Data(bytes) + at);
}

quint16 Le16(const QByteArray &bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(Data(bytes) + at);
}

constexpr qsizetype BmpFileHeader = 14;
constexpr quint32 BmpCoreHeader = 12; // OS/2 1.x: 16-bit sizes, 3-byte palette entries
constexpr quint32 BmpV4Header = 108;  // carries its colour masks inside the header
constexpr quint32 BmpRle8 = 1, BmpRle4 = 2, BmpBitfields = 3, BmpAlphaBitfields = 6;

struct BmpHeader {
    qint64 width = 0, height = 0, bitCount = 0, compression = 0, colorsUsed = 0;
    quint32 infoSize = 0, pixelOffset = 0;
};

bool ReadBmpHeader(const QByteArray &bytes, BmpHeader *header) {
    if (bytes.size() < BmpFileHeader + 4 || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    header->pixelOffset = Le32(bytes, 10);
    header->infoSize = Le32(bytes, 14);
    if (header->infoSize == BmpCoreHeader) {
        if (bytes.size() < BmpFileHeader + BmpCoreHeader)
            return false;
        header->width = Le16(bytes, 18);
        header->height = Le16(bytes, 20);
        header->bitCount = Le16(bytes, 24);
        return true;
    }
    if (header->infoSize < 40 || bytes.size() < BmpFileHeader + 40)
        return false;
    header->width = qint32(Le32(bytes, 18));
    header->height = qint32(Le32(bytes, 22));
    header->bitCount = Le16(bytes, 28);
    header->compression = Le32(bytes, 30);
    header->colorsUsed = Le32(bytes, 46);
    return true;
}

struct JpegWalk {
    int scans = 0;
    bool reachedEnd = false; // the end-of-picture marker lies inside the bytes
};

JpegWalk WalkJpeg(const QByteArray &bytes, int stopAfter) {
    JpegWalk walk;
    const uchar *p = Data(bytes);
    const qsizetype n = bytes.size();
    if (n < 2 || p[0] != 0xFF || p[1] != 0xD8)
        return walk;
    qsizetype i = 2;
    while (i + 1 < n && walk.scans <= stopAfter) {
        if (p[i] != 0xFF) { // entropy-coded data between markers
            ++i;
            continue;
        }
        const uchar marker = p[i + 1];
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        // A stuffed zero, a restart marker or TEM: no length follows.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (marker == 0xD9) { // end of the first picture; what follows is never decoded
            walk.reachedEnd = true;
            break;
        }
        if (i + 3 >= n)
            break;
        const qsizetype length = (qsizetype(p[i + 2]) << 8) | p[i + 3];
        if (marker == 0xDA)
            ++walk.scans;
        i += 2 + std::max<qsizetype>(length, 2);
    }
    return walk;
}

} // namespace

int CountJpegScans(const QByteArray &bytes, int stopAfter) {
    return WalkJpeg(bytes, stopAfter).scans;
}

bool JpegReachesEnd(const QByteArray &bytes) {
    return WalkJpeg(bytes, INT_MAX).reachedEnd;
}

bool BmpPixelsInside(const QByteArray &bytes) {
    BmpHeader h;
    if (!ReadBmpHeader(bytes, &h) || h.width <= 0 || h.height == 0 || h.bitCount <= 0)
        return false;
    if (h.compression == BmpRle8 || h.compression == BmpRle4)
        return true;
    // The reader starts at the stated offset, or right after the palette or masks when the
    // offset points before them.
    qint64 start = BmpFileHeader + h.infoSize;
    if (h.bitCount <= 8) {
        const qint64 colors = h.colorsUsed ? h.colorsUsed : (qint64(1) << h.bitCount);
        start += colors * (h.infoSize == BmpCoreHeader ? 3 : 4);
    } else if (h.infoSize < BmpV4Header &&
               (h.compression == BmpBitfields || h.compression == BmpAlphaBitfields)) {
        start += h.compression == BmpAlphaBitfields ? 16 : 12;
    }
    start = std::max<qint64>(start, h.pixelOffset);
    const qint64 rowBytes = (h.width * h.bitCount + 31) / 32 * 4;
    const qint64 rows = h.height < 0 ? -h.height : h.height;
    // Rows beyond what a byte set can hold cannot be inside it; this also keeps the product
    // from overflowing.
    if (rows > bytes.size() || rowBytes > bytes.size())
        return false;
    return start + rowBytes * rows <= bytes.size();
}
