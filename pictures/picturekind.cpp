#include "pictures/picturekind.h"

#include <QByteArrayView>

namespace {

bool StartsWith(const QByteArray &bytes, QByteArrayView signature, qsizetype at = 0) {
    return bytes.size() >= at + signature.size() &&
           QByteArrayView(bytes).sliced(at, signature.size()) == signature;
}

// An ISO base media file whose first box is "ftyp" naming a HEIF or AVIF brand, as its major
// brand or among the compatible ones.
bool IsHeif(const QByteArray &bytes) {
    if (!StartsWith(bytes, "ftyp", 4))
        return false;
    const auto size = qsizetype((uchar(bytes[0]) << 24) | (uchar(bytes[1]) << 16) |
                                (uchar(bytes[2]) << 8) | uchar(bytes[3]));
    const qsizetype end = qMin(size, bytes.size());
    static constexpr QByteArrayView Brands[] = {"heic", "heix", "heim", "heis", "hevc",
                                                "hevx", "mif1", "msf1", "avif", "avis"};
    // The major brand at 8, a minor version at 12, then the compatible brands.
    for (qsizetype at = 8; at + 4 <= end; at += at == 8 ? 8 : 4)
        for (QByteArrayView brand : Brands)
            if (StartsWith(bytes, brand, at))
                return true;
    return false;
}

} // namespace

PictureKind DetectPictureKind(const QByteArray &bytes) {
    if (StartsWith(bytes, "\xFF\xD8"))
        return PictureKind::Jpeg;
    if (StartsWith(bytes, "\x89PNG\r\n\x1A\n"))
        return PictureKind::Png;
    if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a"))
        return PictureKind::Gif;
    // "BA": an OS/2 bitmap array, read as its first bitmap (bmpinner.h).
    if (StartsWith(bytes, "BM") || StartsWith(bytes, "BA"))
        return PictureKind::Bmp;
    if (StartsWith(bytes, "RIFF") && StartsWith(bytes, "WEBP", 8))
        return PictureKind::Webp;
    if (IsHeif(bytes))
        return PictureKind::Heif;
    return bytes.isEmpty() ? PictureKind::None : PictureKind::Tga;
}
