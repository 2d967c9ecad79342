#include "pictures/picturecomplete.h"

#include "pictures/decodechecks.h"

#include <QtEndian>

namespace {

// Reads forwards through the bytes; every read past the end turns `ok` false and gives 0.
class Cursor {
public:
    explicit Cursor(const QByteArray &bytes, qint64 at = 0) : bytes(bytes), at(at) {}
    bool ok() const { return at <= bytes.size(); }
    uint u8() { return skip(1) ? uchar(bytes[at - 1]) : 0; }
    uint le16() {
        const uint low = u8();
        return low | (u8() << 8);
    }
    bool skip(qint64 count) {
        at = count > bytes.size() - at ? bytes.size() + 1 : at + count;
        return ok();
    }
    qint64 position() const { return at; }

private:
    const QByteArray &bytes;
    qint64 at;
};

// Data sub-blocks up to and including their zero-length terminator.
bool SkipGifSubBlocks(Cursor &in) {
    for (uint size = in.u8(); in.ok() && size != 0; size = in.u8())
        in.skip(size);
    return in.ok();
}

uint GifColourTableBytes(uint flags) {
    return (flags & 0x80) ? 3u << ((flags & 7) + 1) : 0;
}

// Up to the end of the first frame's LZW data; extensions before it are skipped.
bool GifComplete(const QByteArray &bytes) {
    Cursor in(bytes, 10);
    const uint screenFlags = in.u8();
    in.skip(2 + GifColourTableBytes(screenFlags));
    while (in.ok()) {
        const uint introducer = in.u8();
        if (introducer == 0x21) { // extension: label, then sub-blocks
            in.u8();
            if (!SkipGifSubBlocks(in))
                return false;
        } else if (introducer == 0x2C) { // image descriptor, colour table, code size, data
            in.skip(8);
            in.skip(GifColourTableBytes(in.u8()) + 1);
            return SkipGifSubBlocks(in);
        } else {
            return false; // the trailer or a stray byte before any picture
        }
    }
    return false;
}

// Run-length BMP codes up to the end-of-bitmap code, or until every row has ended.
bool RunLengthBmpComplete(const QByteArray &bytes) {
    const qint64 start = qFromLittleEndian<quint32>(bytes.constData() + 10);
    const qint64 rows = qAbs(qint64(qint32(qFromLittleEndian<quint32>(bytes.constData() + 22))));
    const bool fourBits = qFromLittleEndian<quint32>(bytes.constData() + 30) == 2;
    Cursor in(bytes, start);
    qint64 row = 0;
    while (row < rows) {
        const uint count = in.u8();
        const uint code = in.u8();
        if (!in.ok())
            return false;
        if (count > 0)
            continue; // a run of one value
        if (code == 0) {
            ++row;
        } else if (code == 1) {
            return true; // end of bitmap: what was not painted is cleared
        } else if (code == 2) {
            in.u8();
            row += in.u8(); // a delta moves down
        } else {
            const qint64 data = fourBits ? (code + 1) / 2 : code;
            in.skip(data + (data & 1)); // absolute pixels, padded to a 16-bit boundary
        }
    }
    return in.ok();
}

bool TgaComplete(const QByteArray &bytes) {
    Cursor in(bytes);
    const uint idLength = in.u8();
    const uint mapType = in.u8();
    const uint type = in.u8();
    in.skip(2);
    const uint mapLength = in.le16();
    const uint mapBits = in.u8();
    in.skip(4);
    const qint64 pixels = qint64(in.le16()) * in.le16();
    const uint pixelBytes = (in.u8() + 7) / 8;
    in.skip(1 + idLength + (mapType ? qint64(mapLength) * ((mapBits + 7) / 8) : 0));
    if (!in.ok() || pixelBytes == 0)
        return false;
    if (type < 8)
        return in.skip(pixels * pixelBytes);
    for (qint64 done = 0; done < pixels;) {
        const uint packet = in.u8();
        const qint64 count = (packet & 0x7F) + 1;
        if (!in.skip((packet & 0x80) ? pixelBytes : count * pixelBytes))
            return false;
        done += count;
    }
    return true;
}

bool IsRunLengthBmp(const QByteArray &bytes) {
    if (bytes.size() < 54)
        return false;
    const quint32 compression = qFromLittleEndian<quint32>(bytes.constData() + 30);
    return compression == 1 || compression == 2;
}

} // namespace

bool PictureDataComplete(const QByteArray &bytes, const QByteArray &format) {
    if (format == "jpeg")
        return JpegReachesEnd(bytes);
    if (format == "gif")
        return GifComplete(bytes);
    if (format == "bmp" && IsRunLengthBmp(bytes))
        return RunLengthBmpComplete(bytes);
    if (format == "tga")
        return TgaComplete(bytes);
    return true;
}
