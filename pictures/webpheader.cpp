/*
 * Walks the chunks of a WebP file to learn its size, its orientation and whether it is all there.
 * ReadWebpHeader takes the size from the first chunk through ReadSize, which opens its own reader
 * so the walk keeps its place, and goes on through the rest for EXIF data and cut-off chunks.
 */
#include "pictures/webpheader.h"

#include "pictures/bytereader.h"
#include "pictures/orientation.h"

namespace {

// Packs a name in the order le32 reads it, first letter lowest: "VP8X" is 0x58385056.
constexpr quint32 Chunk(const char (&name)[5]) {
    return quint32(uchar(name[0])) | quint32(uchar(name[1])) << 8 | quint32(uchar(name[2])) << 16 |
           quint32(uchar(name[3])) << 24;
}

quint32 Le24(ByteReader &in) {
    const quint32 low = in.le16();
    return low | (quint32(in.u8()) << 16);
}

// The picture's size from the first chunk: the extended header's canvas, or the one bitstream.
QSize ReadSize(const QByteArray &bytes, quint32 type, qint64 at) {
    ByteReader in(bytes, at);
    if (type == Chunk("VP8X")) {
        in.skip(4);
        const quint32 width = Le24(in) + 1;
        const quint32 height = Le24(in) + 1;
        return in.ok() ? QSize(int(width), int(height)) : QSize();
    }
    if (type == Chunk("VP8L")) {
        if (in.u8() != 0x2F)
            return {};
        const quint32 bits = in.le32();
        return in.ok() ? QSize(int((bits & 0x3FFF) + 1), int(((bits >> 14) & 0x3FFF) + 1))
                       : QSize();
    }
    if (type == Chunk("VP8 ")) {
        in.skip(3); // frame tag
        if (in.u8() != 0x9D || in.u8() != 0x01 || in.u8() != 0x2A)
            return {};
        // Only the low 14 bits are the side: 0x4280 gives 640. Unlike the two forms above, which
        // store a side less one, a stored 0 means 0 here, hence the test.
        const int width = int(in.le16() & 0x3FFF);
        const int height = int(in.le16() & 0x3FFF);
        return in.ok() && width > 0 && height > 0 ? QSize(width, height) : QSize();
    }
    return {};
}

} // namespace

WebpHeader ReadWebpHeader(const QByteArray &bytes) {
    WebpHeader h;
    ByteReader in(bytes, 4);
    // The RIFF length leaves out the 8 bytes of its own tag and length, so 100 puts the end at
    // 108.
    const qint64 end = qint64(in.le32()) + 8;
    in.skip(4); // "WEBP"
    if (!in.ok())
        return h;
    bool first = true;
    bool chunksInside = true;
    while (in.position() + 8 <= qMin(end, bytes.size())) {
        const quint32 type = in.le32();
        const qint64 length = in.le32();
        const qint64 data = in.position();
        // Chunks are padded to even lengths: a length of 5 skips 6 bytes, unless the file ends
        // right after the fifth.
        chunksInside = in.skip(length + (length & 1)) || data + length == bytes.size();
        if (first) {
            h.size = ReadSize(bytes, type, data);
            h.valid = h.size.isValid();
            first = false;
        }
        if (type == Chunk("EXIF") && data + length <= bytes.size())
            h.orientation = ExifOrientation(bytes.mid(data, length));
        if (!chunksInside)
            break;
    }
    // The last chunk may go without its padding byte.
    h.complete = h.valid && chunksInside && end <= bytes.size() + 1;
    return h;
}
