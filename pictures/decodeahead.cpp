#include "pictures/decodeahead.h"

#include "pictures/decode.h"

namespace {
Pending<QImage> decodeOnPool(const QByteArray &bytes, QSize scaledSize) {
    if (bytes.isEmpty())
        return {}; // nothing to decode: taken as a null picture
    return Pending<QImage>([bytes, scaledSize] { return DecodePicture(bytes, scaledSize); });
}
} // namespace

PictureAhead::PictureAhead(const QByteArray &bytes, QSize scaledSize)
    : fileBytes(bytes), decoding(decodeOnPool(bytes, scaledSize)) {}
