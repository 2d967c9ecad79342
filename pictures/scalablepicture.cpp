#include "pictures/scalablepicture.h"

#include "pictures/decode.h"
#include "pictures/picturekind.h"
#include "pictures/reduceddecode.h"

#include <QHash>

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

quint64 keyOf(const QByteArray &bytes) {
    return bytes.isEmpty() ? 0 : quint64(qHash(bytes)) ^ (quint64(bytes.size()) << 1);
}
} // namespace

ScalablePicture::ScalablePicture(const QByteArray &bytes, const QImage &decoded, QSize naturalSize,
                                 QSize first)
    : d(std::make_shared<const Data>(
          Data{bytes, decoded, naturalSize.isValid() ? naturalSize : decoded.size(), first,
               DetectPictureKind(bytes) == PictureKind::Jpeg, keyOf(bytes)})) {}

ScalablePicture ScalablePicture::decode(const QByteArray &bytes) {
    return ScalablePicture(bytes, DecodePicture(bytes));
}

ScalablePicture ScalablePicture::decodeFor(const QByteArray &bytes, QSize first, QImage *whole) {
    if (whole)
        *whole = QImage();
    if (first.isEmpty())
        return decode(bytes);
    const QSize jpeg = JpegPictureSize(bytes);
    if (jpeg.isValid()) {
        const QImage picture = DecodePicture(bytes, JpegReducedSize(jpeg, first * SharpMargin));
        return ScalablePicture(bytes, picture, picture.isNull() ? QSize() : jpeg, first);
    }
    const QImage full = DecodePicture(bytes);
    if (whole)
        *whole = full;
    return ScalablePicture(bytes,
                           scaledTo(full, ReducedSizeAtLeast(full.size(), first * SharpMargin)),
                           full.size(), first);
}

bool ScalablePicture::isSameAs(const ScalablePicture &other) const {
    if (d == other.d)
        return true;
    if (!bytes().isEmpty() || !other.bytes().isEmpty())
        return bytes().constData() == other.bytes().constData() || bytes() == other.bytes();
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

QSize ScalablePicture::firstSize() const {
    return d ? d->first : QSize();
}

quint64 ScalablePicture::contentKey() const {
    return d ? d->key : 0;
}

QSize ScalablePicture::reducedSize(QSize atLeast) const {
    return d->jpeg ? JpegReducedSize(d->natural, atLeast, d->natural)
                   : ReducedSizeAtLeast(d->natural, atLeast);
}

QSize ScalablePicture::decodeSizeFor(QSize shown) const {
    if (isNull() || d->bytes.isEmpty() || shown.isEmpty())
        return decoded().size();
    const QSize natural = d->natural;
    // Enlarged: drawn from the whole picture.
    if (qint64(shown.width()) * shown.height() > qint64(natural.width()) * natural.height())
        return natural;
    const QSize first = d->first.isValid() ? reducedSize(d->first * SharpMargin) : natural;
    return covers(first, shown) ? first : reducedSize(shown * SharpMargin);
}

bool ScalablePicture::serves(QSize shown) const {
    return isNull() || d->bytes.isEmpty() || decodeSizeFor(shown) == d->decoded.size();
}

ScalablePicture ScalablePicture::decodedFor(QSize shown) const {
    if (serves(shown))
        return *this;
    const QSize size = decodeSizeFor(shown);
    // Straight at a size the JPEG reader offers; any other format whole, then reduced.
    QImage picture = d->jpeg || size == d->natural
                         ? DecodePicture(d->bytes, size == d->natural ? QSize() : size)
                         : scaledTo(DecodePicture(d->bytes), size);
    if (picture.size() != size)
        return *this; // the memory ran out: what there is serves
    return withDecode(picture);
}

ScalablePicture ScalablePicture::withDecode(const QImage &decode) const {
    if (!d)
        return *this;
    Data data = *d;
    data.decoded = decode;
    return ScalablePicture(std::make_shared<const Data>(std::move(data)));
}

QImage ScalablePicture::scaledDown(QSize size) const {
    if (isNull() || size.isEmpty())
        return {};
    const QImage &base = d->decoded;
    if (base.size() == size)
        return base;
    // Width and height are halved apart, as a stretched box needs. The copy is scaled from the
    // decode itself: made from one another, their rounding would add up (Qt's smooth scaling
    // rounds down, 0.4 of a level each time).
    const int across = halvings(base.width(), size.width());
    const int down = halvings(base.height(), size.height());
    if (across == 0 && down == 0)
        return scaledTo(base, size);
    return scaledTo(scaledTo(base, halved(base.size(), across, down)), size);
}

QImage ScalablePicture::scaledDown(const QRect &part, QSize size) const {
    if (isNull() || part == d->decoded.rect())
        return scaledDown(size);
    const QRect inside = part & d->decoded.rect();
    if (inside.isEmpty() || size.isEmpty())
        return {};
    const QImage &base = d->decoded;
    // The part's pixels in place, not copied: the scaling reads them where they lie.
    QImage view = base.depth() % 8 == 0
                      ? QImage(base.constScanLine(inside.y()) + inside.x() * (base.depth() / 8),
                               inside.width(), inside.height(), base.bytesPerLine(), base.format())
                      : base.copy(inside);
    view.setColorTable(base.colorTable());
    QImage scaled = ScalablePicture(QByteArray(), view).scaledDown(size);
    // A part already at the size is the view itself, which must not outlive the decode.
    return scaled.constBits() == view.constBits() ? scaled.copy() : scaled;
}
