/*
 * Reads the orientation tag from EXIF bytes and turns a stored picture upright by it.
 * ExifOrientation checks the byte order mark, follows the offset to the first directory and scans
 * its entries, answering 1 whenever something is missing or out of range. Oriented maps the value
 * to quarter turns and mirrorings.
 */
#include "pictures/orientation.h"

#include <QTransform>

namespace {

// Reads numbers at offsets counted from the TIFF header. It keeps a reference, so the bytes must
// outlive it, and u16() and u32() check nothing: call has() first.
class TiffReader {
public:
    TiffReader(const QByteArray &bytes, qsizetype base, bool bigEndian)
        : bytes(bytes), base(base), bigEndian(bigEndian) {}
    bool has(qint64 at, qint64 count) const { return at >= 0 && base + at + count <= bytes.size(); }
    uint u16(qint64 at) const {
        const uint a = uchar(bytes[base + at]), b = uchar(bytes[base + at + 1]);
        return bigEndian ? (a << 8) | b : (b << 8) | a;
    }
    quint32 u32(qint64 at) const {
        const quint32 a = u16(at), b = u16(at + 2);
        return bigEndian ? (a << 16) | b : (b << 16) | a;
    }

private:
    const QByteArray &bytes;
    qsizetype base;
    bool bigEndian;
};

constexpr uint OrientationTag = 0x0112, ShortType = 3;

} // namespace

int ExifOrientation(const QByteArray &exif) {
    const qsizetype base = exif.startsWith(QByteArray("Exif\0\0", 6)) ? 6 : 0;
    const QByteArray order = exif.mid(base, 4);
    const bool big = order == QByteArray("MM\0*", 4);
    if (!big && order != QByteArray("II*\0", 4))
        return 1;
    const TiffReader tiff(exif, base, big);
    if (!tiff.has(4, 4))
        return 1;
    const qint64 directory = tiff.u32(4);
    if (!tiff.has(directory, 2))
        return 1;
    const uint entries = tiff.u16(directory);
    for (uint k = 0; k < entries; ++k) {
        // Entries of 12 bytes follow the two-byte count: with the directory at 8, they start at
        // 10, 22, 34.
        const qint64 entry = directory + 2 + qint64(k) * 12;
        if (!tiff.has(entry, 12))
            return 1;
        if (tiff.u16(entry) == OrientationTag && tiff.u16(entry + 2) == ShortType) {
            // A single short fits in the entry's own value field, at byte 8, so there is no offset
            // to follow.
            const uint value = tiff.u16(entry + 8);
            return value >= 1 && value <= 8 ? int(value) : 1;
        }
    }
    return 1;
}

QImage Oriented(const QImage &stored, int orientation) {
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.mirrored(true, true);
    case 4:
        return stored.mirrored(false, true);
    case 5: // mirrored along the main diagonal
        // The turn sends (x, y) to (height - 1 - y, x) and the mirroring then gives (y, x). Doing
        // the two in the other order would give case 7.
        return stored.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6:
        return stored.transformed(QTransform().rotate(90));
    case 7:
        return stored.transformed(QTransform().rotate(-90)).mirrored(true, false);
    case 8:
        return stored.transformed(QTransform().rotate(-90));
    default:
        return stored;
    }
}
