#include "pictures/tgaheader.h"

#include "pictures/bytereader.h"

namespace {

constexpr int ColourMapped = 1, TrueColour = 2, Grey = 3, RunLengthFlag = 8;

bool IsColourBits(int bits) {
    return bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

bool PixelBitsFit(const TgaHeader &h) {
    if (h.colourMapped)
        return h.pixelBits == 8 || h.pixelBits == 16;
    if (h.grey)
        return h.pixelBits == 8 || h.pixelBits == 16;
    return IsColourBits(h.pixelBits);
}

// Walks the pixel data: plain data by its length, run-length data packet by packet.
bool PixelsInside(const QByteArray &bytes, const TgaHeader &h) {
    ByteReader in(bytes, h.pixelOffset);
    const qint64 pixels = qint64(h.size.width()) * h.size.height();
    const int pixelBytes = (h.pixelBits + 7) / 8;
    if (!h.runLength)
        return in.skip(pixels * pixelBytes);
    // Every packet supplies at least one pixel from at least two bytes, so a file too short to
    // hold one packet per 128 pixels ends the walk early without reading the header's claim.
    if (pixels / 128 > in.left())
        return false;
    for (qint64 done = 0; done < pixels;) {
        const uint packet = in.u8();
        const qint64 count = (packet & 0x7F) + 1;
        if (!in.skip((packet & 0x80) ? pixelBytes : count * pixelBytes))
            return false;
        done += count;
    }
    return true;
}

// The attributes type of a TGA 2.0 extension area, found through the footer; -1 without one.
int AttributesType(const QByteArray &bytes) {
    constexpr qint64 FooterBytes = 26, ExtensionBytes = 495, AttributesAt = 494;
    if (bytes.size() < FooterBytes || !bytes.endsWith(QByteArrayView("TRUEVISION-XFILE.\0", 18)))
        return -1;
    ByteReader footer(bytes, bytes.size() - FooterBytes);
    const qint64 extension = footer.le32();
    ByteReader area(bytes, extension);
    if (extension == 0 || area.le16() != ExtensionBytes || !area.seek(extension + AttributesAt))
        return -1;
    const uint type = area.u8();
    return area.ok() ? int(type) : -1;
}

void ReadAlpha(const QByteArray &bytes, TgaHeader &h) {
    const int colourBits = h.colourMapped ? h.mapEntryBits : h.pixelBits;
    const bool carried = h.grey ? h.pixelBits == 16 : colourBits == 16 || colourBits == 32;
    switch (AttributesType(bytes)) {
    case 3: // alpha
        h.alpha = carried;
        break;
    case 4: // premultiplied alpha
        h.alpha = carried;
        h.premultiplied = carried;
        break;
    case -1: // no extension area: the descriptor, or a 32-bit colour's fourth byte
        h.alpha = carried && (h.alphaBits > 0 || colourBits == 32);
        break;
    default: // no alpha, or data to be ignored or kept but not shown
        break;
    }
}

} // namespace

TgaHeader ReadTgaHeader(const QByteArray &bytes) {
    TgaHeader h;
    ByteReader in(bytes);
    const uint idLength = in.u8();
    const uint mapType = in.u8();
    const uint type = in.u8();
    h.mapFirst = int(in.le16());
    h.mapLength = int(in.le16());
    h.mapEntryBits = int(in.u8());
    in.skip(4); // the origin on a screen, which says nothing about the picture itself
    const int width = int(in.le16());
    const int height = int(in.le16());
    h.pixelBits = int(in.u8());
    const uint descriptor = in.u8();
    if (!in.ok() || mapType > 1 || width == 0 || height == 0)
        return h;
    const uint base = type & ~uint(RunLengthFlag);
    if (base != ColourMapped && base != TrueColour && base != Grey)
        return h;
    h.size = QSize(width, height);
    h.runLength = type & RunLengthFlag;
    h.colourMapped = base == ColourMapped;
    h.grey = base == Grey;
    h.alphaBits = int(descriptor & 0x0F);
    h.rightToLeft = descriptor & 0x10;
    h.topToBottom = descriptor & 0x20;
    // A colour map may come with any type; only a colour-mapped picture uses it, the others skip
    // it by its size.
    if (mapType == 1 && !IsColourBits(h.mapEntryBits))
        return h;
    if (h.colourMapped && (mapType != 1 || h.mapLength == 0))
        return h;
    if (!PixelBitsFit(h))
        return h;
    h.mapOffset = 18 + qint64(idLength);
    const qint64 mapBytes = mapType == 1 ? qint64(h.mapLength) * ((h.mapEntryBits + 7) / 8) : 0;
    h.pixelOffset = h.mapOffset + mapBytes;
    ReadAlpha(bytes, h);
    h.valid = true;
    h.complete = h.pixelOffset <= bytes.size() && PixelsInside(bytes, h);
    return h;
}
