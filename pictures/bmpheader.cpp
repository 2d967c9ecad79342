#include "pictures/bmpheader.h"

#include "pictures/bmprunlength.h"
#include "pictures/bytereader.h"

#include <bit>

namespace {

constexpr qint64 FileHeaderBytes = 14;
constexpr quint32 CoreHeader = 12, InfoHeader = 40, V2Header = 52, V3Header = 56;
constexpr quint32 Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6;
constexpr quint32 Os2RunLength24 = 4;

// A mask must be one run of set bits (or none): anything else names no channel.
bool IsRun(quint32 mask) {
    if (mask == 0)
        return true;
    const quint32 shifted = mask >> std::countr_zero(mask);
    return (shifted & (shifted + 1)) == 0;
}

bool ReadCoding(BmpHeader &h, quint32 compression, bool os2) {
    const int bits = h.bitCount;
    switch (compression) {
    case Rgb:
        h.coding = BmpHeader::Coding::Plain;
        // 2 bits: Windows CE's palettes of four.
        return bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 ||
               bits == 32 || bits == 64;
    case Rle8:
        h.coding = BmpHeader::Coding::RunLength8;
        return bits == 8;
    case Rle4:
        h.coding = BmpHeader::Coding::RunLength4;
        return bits == 4;
    case BitFields:
    case AlphaBitFields:
        // OS/2 2.x gives 3 to Huffman coding, which is not read.
        h.coding = BmpHeader::Coding::BitFields;
        return !os2 && (bits == 16 || bits == 32);
    case Os2RunLength24: // in a Windows header a JPEG inside, read as such (bmpinner.h)
        h.coding = BmpHeader::Coding::RunLength24;
        return os2 && bits == 24;
    default:
        return false; // CMYK: not read
    }
}

void SetDefaultMasks(BmpHeader &h) {
    if (h.bitCount == 16)
        h.masks = {0x7C00, 0x03E0, 0x001F, 0};
    else
        h.masks = {0xFF0000, 0x00FF00, 0x0000FF, 0};
}

// The masks of a bit-field file: inside the header from 52 bytes on, after a 40-byte one.
bool ReadMasks(const QByteArray &bytes, BmpHeader &h, quint32 infoSize, quint32 compression,
               qint64 *afterMasks) {
    const qint64 at = FileHeaderBytes + (infoSize >= V2Header ? InfoHeader : infoSize);
    ByteReader in(bytes, at);
    const int count = infoSize >= V3Header || compression == AlphaBitFields ? 4 : 3;
    for (int k = 0; k < count; ++k)
        h.masks[k] = in.le32();
    if (infoSize < V2Header)
        *afterMasks = in.position();
    for (quint32 mask : h.masks)
        if (!IsRun(mask))
            return false;
    return in.ok();
}

// A plain 16- or 32-bit file's colours lie where the default masks say, but a header of 56 bytes
// or more has a field for the alpha mask, and writers fill it (A8R8G8B8) for pixels whose spare
// bits are alpha, as other readers then show them. Taken when it covers only spare bits.
void ReadPlainAlphaMask(const QByteArray &bytes, BmpHeader &h, quint32 infoSize, bool os2) {
    if (h.coding != BmpHeader::Coding::Plain || (h.bitCount != 16 && h.bitCount != 32) ||
        infoSize < V3Header || os2)
        return;
    ByteReader in(bytes, FileHeaderBytes + InfoHeader + 12);
    const quint32 alpha = in.le32();
    const quint32 pixelBits = h.bitCount == 32 ? 0xFFFFFFFFu : 0xFFFFu;
    if (in.ok() && IsRun(alpha) && (alpha & ~pixelBits) == 0 &&
        (alpha & (h.masks[0] | h.masks[1] | h.masks[2])) == 0)
        h.masks[3] = alpha;
}

} // namespace

BmpHeader ReadBmpHeader(const QByteArray &bytes) {
    BmpHeader h;
    ByteReader in(bytes);
    if (in.u8() != 'B' || in.u8() != 'M')
        return h;
    in.skip(8);
    const qint64 statedOffset = in.le32();
    const quint32 infoSize = in.le32();
    qint64 width = 0, height = 0;
    quint32 compression = Rgb, colorsUsed = 0;
    const bool core = infoSize == CoreHeader;
    const bool os2 = infoSize >= 16 && infoSize <= 64 && infoSize != InfoHeader &&
                     infoSize != V2Header && infoSize != V3Header;
    if (core) {
        width = in.le16();
        height = in.le16();
        in.skip(2);
        h.bitCount = int(in.le16());
    } else if (infoSize >= 16 && infoSize <= 4096) {
        width = qint32(in.le32());
        height = qint32(in.le32());
        in.skip(2);
        h.bitCount = int(in.le16());
        // Fields past the header's own size are absent: zero.
        if (infoSize >= 20)
            compression = in.le32();
        if (infoSize >= 36) {
            in.skip(12);
            colorsUsed = in.le32();
        }
    } else {
        return h;
    }
    if (!in.ok() || width <= 0 || height == 0 || height < -qint64(INT_MAX) || width > INT_MAX)
        return h;
    if (!ReadCoding(h, compression, os2))
        return h;
    h.size = QSize(int(width), int(qAbs(height)));
    h.topDown = height < 0;
    h.paletteEntryBytes = core ? 3 : 4;
    h.paletteOffset = FileHeaderBytes + infoSize;
    SetDefaultMasks(h);
    ReadPlainAlphaMask(bytes, h, infoSize, os2);
    if (h.coding == BmpHeader::Coding::BitFields &&
        !ReadMasks(bytes, h, infoSize, compression, &h.paletteOffset))
        return h;
    if (h.bitCount <= 8) {
        const qint64 most = qint64(1) << h.bitCount;
        h.paletteEntries = int(colorsUsed == 0 || colorsUsed > most ? most : colorsUsed);
    }
    const qint64 paletteEnd = h.paletteOffset + qint64(h.paletteEntries) * h.paletteEntryBytes;
    if (paletteEnd > bytes.size())
        return h;
    // Readers start at the stated offset, or right after the palette when it points into it.
    h.pixelOffset = qMax(statedOffset, paletteEnd);
    h.rowBytes = (width * h.bitCount + 31) / 32 * 4;
    h.valid = true;
    if (h.coding == BmpHeader::Coding::RunLength8 || h.coding == BmpHeader::Coding::RunLength4 ||
        h.coding == BmpHeader::Coding::RunLength24) {
        h.complete = WalkBmpRunLength(bytes, h, [](int, int, uint) {});
    } else {
        // Rows beyond what a byte set can hold cannot be inside it; this also keeps the product
        // from overflowing.
        const qint64 rows = h.size.height();
        h.complete = rows <= bytes.size() && h.rowBytes <= bytes.size() &&
                     h.pixelOffset + h.rowBytes * rows <= bytes.size();
    }
    return h;
}
