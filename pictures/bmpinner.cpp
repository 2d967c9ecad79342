#include "pictures/bmpinner.h"

#include "pictures/bytereader.h"
#include "pictures/picturekind.h"

#include <QtEndian>

namespace {

constexpr qint64 FileHeaderBytes = 14;
constexpr quint32 Jpeg = 4, Png = 5;

// A Windows info header (not OS/2's, which gives 4 to 24-bit run-length coding).
bool IsWindowsHeader(quint32 infoSize) {
    return infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 108 || infoSize == 124;
}

QByteArray Embedded(const QByteArray &bytes) {
    ByteReader in(bytes, 10);
    const qint64 offset = in.le32();
    const quint32 infoSize = in.le32();
    in.skip(12); // width, height, planes, bit count
    const quint32 compression = in.le32();
    const qint64 imageBytes = in.le32();
    if (!in.ok() || !IsWindowsHeader(infoSize) || (compression != Jpeg && compression != Png) ||
        offset < FileHeaderBytes + infoSize || offset >= bytes.size())
        return {};
    // The stated size where it is given and fits, else the rest of the file.
    const qint64 length =
        imageBytes > 0 && imageBytes <= bytes.size() - offset ? imageBytes : bytes.size() - offset;
    QByteArray inside = bytes.mid(offset, length);
    const PictureKind named = compression == Jpeg ? PictureKind::Jpeg : PictureKind::Png;
    return DetectPictureKind(inside) == named ? inside : QByteArray();
}

QByteArray FirstOfArray(const QByteArray &bytes) {
    if (bytes.size() < 2 * FileHeaderBytes || bytes.mid(FileHeaderBytes, 2) != "BM")
        return {};
    QByteArray first = bytes.mid(FileHeaderBytes);
    const quint32 offset = qFromLittleEndian<quint32>(first.constData() + 10);
    if (offset < FileHeaderBytes)
        return {};
    qToLittleEndian<quint32>(offset - quint32(FileHeaderBytes), first.data() + 10);
    // The bitmap may itself carry a JPEG or PNG.
    const QByteArray inside = Embedded(first);
    return inside.isEmpty() ? first : inside;
}

} // namespace

QByteArray BmpInnerFile(const QByteArray &bytes) {
    if (bytes.startsWith("BA"))
        return FirstOfArray(bytes);
    if (bytes.startsWith("BM"))
        return Embedded(bytes);
    return {};
}
