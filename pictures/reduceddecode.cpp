#include "pictures/reduceddecode.h"

#include "pictures/decode.h"
#include "pictures/jpegheader.h"
#include "pictures/orientation.h"

#include <algorithm>
#include <cmath>

QSize JpegPictureSize(const QByteArray &bytes) {
    // The frame header and the EXIF orientation before the first scan are all it takes.
    const JpegInfo info = ReadJpegInfo(bytes, 0);
    if (!info.valid)
        return {};
    // The decoder turns the picture upright by the same EXIF orientation.
    return OrientedSize(info.size, info.orientation);
}

QSize JpegReducedSize(QSize natural, QSize atLeast, QSize whole) {
    QSize reduced = whole;
    for (int k = 2; k <= 8; k *= 2) {
        const QSize smaller(natural.width() / k, natural.height() / k);
        if (smaller.width() < atLeast.width() || smaller.height() < atLeast.height())
            break;
        reduced = smaller;
    }
    return reduced;
}

QImage DecodeJpegAtLeast(const QByteArray &bytes, QSize natural, QSize atLeast) {
    return DecodePicture(bytes, JpegReducedSize(natural, atLeast));
}

QSize ReducedSizeAtLeast(QSize natural, QSize atLeast) {
    if (natural.isEmpty() || atLeast.isEmpty())
        return natural;
    const double factor = std::max(double(atLeast.width()) / natural.width(),
                                   double(atLeast.height()) / natural.height());
    if (factor >= 1)
        return natural;
    // Less a little, so that a side given exactly is not rounded up by the float's error.
    const QSize reduced(int(std::ceil(natural.width() * factor - 1e-6)),
                        int(std::ceil(natural.height() * factor - 1e-6)));
    return reduced.boundedTo(natural);
}
