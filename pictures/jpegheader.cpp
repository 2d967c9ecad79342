/*
 * Walks a JPEG file marker by marker, decoding nothing, and gathers what it finds in one JpegInfo.
 * ReadJpegInfo hands frame headers to ReadFrame until one is accepted, passes the first EXIF
 * segment to ExifOrientation, and counts scans as it goes. The two block calculations work
 * afterwards from the stored size and sampling factors, so they mean something only once the info
 * is valid.
 */
#include "pictures/jpegheader.h"

#include "pictures/orientation.h"

#include "pictures/bytereader.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint Sos = 0xDA, Eoi = 0xD9, Dht = 0xC4, Jpg = 0xC8, Dac = 0xCC;

bool IsFrameHeader(uint marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != Dht && marker != Jpg && marker != Dac;
}

// Reads into locals and writes to info only after the whole header has passed, so a cut or empty
// one leaves info invalid and a later header can still fill it. `at` is the first byte after the
// segment's length.
void ReadFrame(const QByteArray &bytes, qint64 at, uint marker, JpegInfo &info) {
    ByteReader in(bytes, at);
    const int precision = int(in.u8());
    const int height = int(in.be16());
    const int width = int(in.be16());
    const int count = int(in.u8());
    QList<JpegInfo::Component> components;
    for (int k = 0; k < count; ++k) {
        in.u8();
        const uint sampling = in.u8();
        in.u8();
        // One byte holds both factors: 0x21 is 2 across and 1 down. The clamp keeps a zero factor
        // from giving a component no blocks.
        components.append({int(qBound(1u, sampling >> 4, 4u)), int(qBound(1u, sampling & 15, 4u))});
    }
    if (!in.ok() || width == 0 || height == 0 || count == 0)
        return;
    info.valid = true;
    info.size = QSize(width, height);
    info.components = components;
    const uint kind = marker & 0x0F;
    info.progressive = kind == 2 || kind == 6 || kind == 10 || kind == 14;
    // 0xCC, which lies in this range, has already been ruled out by IsFrameHeader.
    info.arithmetic = marker >= 0xC9;
    info.lossless = kind == 3 || kind == 7 || kind == 11 || kind == 15;
    info.precision = precision;
}

struct Grid {
    qint64 maxH = 1, maxV = 1;
};

Grid MaxSampling(const QList<JpegInfo::Component> &components) {
    Grid g;
    for (const JpegInfo::Component &c : components) {
        g.maxH = std::max<qint64>(g.maxH, c.horizontal);
        g.maxV = std::max<qint64>(g.maxV, c.vertical);
    }
    return g;
}

qint64 CeilDiv(qint64 a, qint64 b) {
    return (a + b - 1) / b;
}

} // namespace

// For 100 x 60 with factors 2x2, 1x1 and 1x1, the first component has 13 * 8 = 104 blocks and the
// others, at 50 x 30, have 7 * 4 = 28, so the result is 28.
qint64 JpegInfo::fewestComponentBlocks() const {
    const Grid g = MaxSampling(components);
    qint64 fewest = 0;
    for (const Component &c : components) {
        const qint64 count = CeilDiv(CeilDiv(size.width() * c.horizontal, g.maxH), 8) *
                             CeilDiv(CeilDiv(size.height() * c.vertical, g.maxV), 8);
        // Zero stands for no component seen yet; a valid picture's counts are at least 1.
        fewest = fewest == 0 ? count : std::min(fewest, count);
    }
    return fewest;
}

// The same 100 x 60 picture has 7 x 4 MCUs of 4 + 1 + 1 blocks: 168 blocks of 128 bytes, 21504 in
// all.
qint64 JpegInfo::coefficientBytes() const {
    const Grid g = MaxSampling(components);
    const qint64 mcuColumns = CeilDiv(size.width(), 8 * g.maxH);
    const qint64 mcuRows = CeilDiv(size.height(), 8 * g.maxV);
    qint64 total = 0;
    for (const Component &c : components)
        total += mcuColumns * c.horizontal * mcuRows * c.vertical * 64 * 2;
    return total;
}

JpegInfo ReadJpegInfo(const QByteArray &bytes, int scanLimit) {
    JpegInfo info;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n < 2 || p[0] != 0xFF || p[1] != 0xD8)
        return info;
    qsizetype i = 2;
    while (i + 1 < n && info.scans <= scanLimit) {
        if (p[i] != 0xFF) { // entropy-coded data between markers: on to the next FF
            const void *next = std::memchr(p + i, 0xFF, size_t(n - i));
            i = next ? static_cast<const uchar *>(next) - p : n;
            continue;
        }
        const uint marker = p[i + 1];
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        // A stuffed zero, a restart marker or TEM: no length follows.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (marker == Eoi) { // end of the first picture; what follows is never decoded
            info.reachedEnd = true;
            break;
        }
        if (i + 3 >= n)
            break;
        // The length counts its own two bytes, so the payload starts at i + 4 and has length - 2
        // bytes.
        const qsizetype length = (qsizetype(p[i + 2]) << 8) | p[i + 3];
        if (IsFrameHeader(marker) && info.scans == 0 && !info.valid)
            ReadFrame(bytes, i + 4, marker, info);
        // The EXIF orientation, from the first APP1 segment of EXIF data before the first scan.
        if (marker == 0xE1 && info.scans == 0 && !info.exif && i + 2 + length <= n && length >= 8 &&
            std::memcmp(p + i + 4, "Exif\0\0", 6) == 0) {
            // Set even if the tag turns out to be missing, so that a later EXIF segment cannot
            // replace this one.
            info.exif = true;
            info.orientation = ExifOrientation(bytes.mid(i + 4, length - 2));
        }
        if (marker == Sos)
            ++info.scans;
        // Two bytes of marker plus the segment. A length below 2 counts as 2, which steps over the
        // length field itself.
        i += 2 + std::max<qsizetype>(length, 2);
    }
    return info;
}
