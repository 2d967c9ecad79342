#include "pictures/gifheader.h"

#include "pictures/bytereader.h"

#include <array>

namespace {

constexpr int MaxCodes = 4096;

qint64 ColourTableBytes(uint flags) {
    return (flags & 0x80) ? qint64(3) << ((flags & 7) + 1) : 0;
}

// Skips data sub-blocks up to and including their zero-length terminator; false when the bytes
// end first. Adds up the payload.
bool SkipSubBlocks(ByteReader &in, qint64 *payload = nullptr) {
    for (uint size = in.u8(); in.ok() && size != 0; size = in.u8()) {
        in.skip(size);
        if (payload)
            *payload += size;
    }
    return in.ok();
}

// The bits of the LZW data, least significant first, across the sub-blocks.
class CodeReader {
public:
    CodeReader(const QByteArray &bytes, qint64 at) : in(bytes, at) {}
    // The next code of the given width; false once the data ends.
    bool next(int width, int *code) {
        while (bits < width) {
            if (blockLeft == 0) {
                blockLeft = in.u8();
                if (!in.ok() || blockLeft == 0)
                    return false;
            }
            accumulator |= quint32(in.u8()) << bits;
            bits += 8;
            --blockLeft;
        }
        *code = int(accumulator & ((1u << width) - 1));
        accumulator >>= width;
        bits -= width;
        return true;
    }

private:
    ByteReader in;
    uint blockLeft = 0;
    quint32 accumulator = 0;
    int bits = 0;
};

// Counts the pixels the codes give, stopping at `wanted`, at the end code, at the end of the
// data or at a code no table entry can stand for.
qint64 CountPixels(const QByteArray &bytes, qint64 dataAt, int codeSize, qint64 wanted) {
    if (codeSize < 2 || codeSize > 8)
        return 0;
    const int clear = 1 << codeSize, end = clear + 1;
    std::array<int, MaxCodes> lengths{};
    lengths.fill(1);
    int width = codeSize + 1, next = clear + 2;
    int previous = -1; // the last code, when it stands for a string
    qint64 pixels = 0;
    CodeReader codes(bytes, dataAt);
    int code = 0;
    while (pixels < wanted && codes.next(width, &code)) {
        if (code == clear) {
            width = codeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end)
            break;
        if (previous < 0) { // the first code after a clear stands for itself
            pixels += 1;
            previous = code < clear ? code : -1;
            if (previous < 0)
                break;
            continue;
        }
        int length;
        if (code < next)
            length = lengths[code];
        else if (code == next)
            length = lengths[previous] + 1; // the string being defined, as in abab...a
        else
            break;
        if (next < MaxCodes) {
            lengths[next] = lengths[previous] + 1;
            ++next;
            if (next == (1 << width) && width < 12)
                ++width;
        }
        pixels += length;
        previous = code;
    }
    return qMin(pixels, wanted);
}

} // namespace

GifHeader ReadGifHeader(const QByteArray &bytes) {
    GifHeader h;
    ByteReader in(bytes);
    in.skip(6); // the signature, checked by the caller
    const int screenWidth = int(in.le16());
    const int screenHeight = int(in.le16());
    const uint screenFlags = in.u8();
    in.skip(2 + ColourTableBytes(screenFlags));
    while (in.ok()) {
        const uint introducer = in.u8();
        if (introducer == 0x21) { // an extension: its label, then sub-blocks
            in.u8();
            if (!SkipSubBlocks(in))
                return h;
        } else if (introducer == 0x2C) { // the first frame
            const int left = int(in.le16()), top = int(in.le16());
            const int width = int(in.le16()), height = int(in.le16());
            const uint flags = in.u8();
            in.skip(ColourTableBytes(flags));
            h.lzwCodeSize = int(in.u8());
            if (!in.ok())
                return h;
            const qint64 dataAt = in.position();
            h.valid = true;
            h.screen = QSize(screenWidth, screenHeight);
            h.frame = QRect(left, top, width, height);
            h.terminated = SkipSubBlocks(in, &h.dataBytes);
            h.pixels = CountPixels(bytes, dataAt, h.lzwCodeSize, qint64(width) * height);
            return h;
        } else {
            return h; // the trailer or a stray byte before any frame
        }
    }
    return h;
}
