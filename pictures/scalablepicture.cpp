#include "pictures/scalablepicture.h"

#include "pictures/decode.h"
#include "pictures/reduceddecode.h"

namespace {
// How many times larger than the target, in each dimension, the copy it is scaled from must
// be; see the header for what was measured.
constexpr int SharpMargin = 4;

bool covers(QSize source, QSize target) {
    return source.width() >= SharpMargin * target.width() &&
           source.height() >= SharpMargin * target.height();
}

// How many times a side can be halved, rounding up, and still be SharpMargin times the target's.
int halvings(int side, int target) {
    int times = 0;
    while (times < 30 && ((side + (2 << times) - 1) >> (times + 1)) >= SharpMargin * target)
        ++times;
    return times;
}

QSize halved(QSize size, int across, int down) {
    return QSize((size.width() + (1 << across) - 1) >> across,
                 (size.height() + (1 << down) - 1) >> down);
}

QImage scaledTo(const QImage &source, QSize size) {
    return source.size() == size
               ? source
               : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
// The bytes decoded at least atLeast in both dimensions, proportions kept, or whole when that is
// not smaller; natural gets the picture's own size. A JPEG is decoded straight at that size.
QImage decodeAtLeast(const QByteArray &bytes, QSize atLeast, QSize *natural) {
    const QSize jpeg = JpegPictureSize(bytes);
    if (jpeg.isValid()) {
        *natural = jpeg;
        return DecodeJpegAtLeast(bytes, jpeg, atLeast);
    }
    const QImage whole = DecodePicture(bytes);
    *natural = whole.size();
    return scaledTo(whole, ReducedSizeAtLeast(whole.size(), atLeast));
}
} // namespace

ScalablePicture::ScalablePicture(const QByteArray &bytes, const QImage &decoded, QSize naturalSize)
    : d(std::make_shared<Data>(
          Data{bytes, decoded, naturalSize.isValid() ? naturalSize : decoded.size(), {}})) {}

ScalablePicture ScalablePicture::decode(const QByteArray &bytes) {
    return ScalablePicture(bytes, DecodePicture(bytes));
}

ScalablePicture ScalablePicture::decodeFor(const QByteArray &bytes, QSize largest) {
    QSize natural;
    const QImage picture = decodeAtLeast(bytes, largest * SharpMargin, &natural);
    return ScalablePicture(bytes, picture, picture.isNull() ? QSize() : natural);
}

bool ScalablePicture::isSameAs(const ScalablePicture &other) const {
    if (d == other.d)
        return true;
    if (!bytes().isEmpty() || !other.bytes().isEmpty())
        return bytes() == other.bytes();
    return decoded().cacheKey() == other.decoded().cacheKey() || (isNull() && other.isNull());
}

const QByteArray &ScalablePicture::bytes() const {
    static const QByteArray none;
    return d ? d->bytes : none;
}

const QImage &ScalablePicture::decoded() const {
    static const QImage none;
    return d ? d->decoded : none;
}

QSize ScalablePicture::naturalSize() const {
    return isNull() ? QSize() : d->natural;
}

QImage ScalablePicture::scaledDown(QSize size) const {
    if (isNull() || size.isEmpty())
        return {};
    const bool reduced = d->decoded.size() != d->natural;
    if (reduced && !d->bytes.isEmpty() && !covers(d->decoded.size(), size)) {
        // Decoded again, large enough for this size, for this value and all its copies.
        QSize natural;
        const QImage larger = decodeAtLeast(d->bytes, size * SharpMargin, &natural);
        if (!larger.isNull() && natural == d->natural) {
            d->decoded = larger;
            d->halvings.clear();
        }
    }
    const QImage &base = d->decoded;
    if (base.size() == size)
        return base;
    // Width and height are halved apart, as a stretched box needs. Each copy is scaled from the
    // picture itself: made from one another, their rounding would add up (Qt's smooth scaling
    // rounds down, 0.4 of a level each time). Together they take at most three times the
    // picture.
    const std::pair<int, int> times(halvings(base.width(), size.width()),
                                    halvings(base.height(), size.height()));
    if (times == std::pair(0, 0))
        return scaledTo(base, size);
    QImage &copy = d->halvings[times];
    if (copy.isNull())
        copy = scaledTo(base, halved(base.size(), times.first, times.second));
    return scaledTo(copy, size);
}

const QImage &ScalablePicture::inFull() const {
    if (!isNull() && d->decoded.size() != d->natural && !d->bytes.isEmpty()) {
        const QImage full = DecodePicture(d->bytes);
        if (!full.isNull()) {
            d->decoded = full;
            d->natural = full.size();
            d->halvings.clear();
        }
    }
    return decoded();
}
