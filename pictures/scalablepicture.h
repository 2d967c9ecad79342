#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>

// A decoded picture that is shown at many sizes, such as a photo whose box follows the typed
// width and height. A value: copies share their pixels, and nothing done with one copy changes
// what another shows; it may be made on any thread and shown from any.
//
// Each smaller size is scaled from a copy of the decode whose width and height are halved, each
// as often as leaves it at least four times the target's: a 4000 x 3000 photo shown at 60 x 65 is
// scaled from 250 x 375 pixels, not from 12 million, and looks the same (measured on photos: a
// level or two apart on average, and 95 to 100% of the sharpness of scaling from the picture
// itself, where a copy only as large as the target keeps 85 to 90%, and copies reduced in steps
// that are not halvings lose more).
//
// The picture is decoded from its file only as large as the sizes it is shown at need, and which
// decode serves a size is a rule of the picture alone (decodeSizeFor): the decode for its first
// size (the one it was first decoded for) serves every size that decode covers four times over;
// a larger size is served by a decode that covers it four times over (a JPEG straight at the
// half, quarter or eighth the reader offers); a size larger than the picture itself by the whole
// picture, which the painter then enlarges. So a size shows the same pixels however it was
// reached. Without the bytes the decoded picture is all there is.
class ScalablePicture {
public:
    ScalablePicture() = default;
    // decoded: the bytes' picture as decodeFor(bytes, first) decodes it, or whole when first is
    // invalid; naturalSize its full, upright size (by default the decoded one's). bytes may be
    // empty when the file is not kept.
    ScalablePicture(const QByteArray &bytes, const QImage &decoded, QSize naturalSize = QSize(),
                    QSize first = QSize());
    // DecodePicture(bytes) in full.
    static ScalablePicture decode(const QByteArray &bytes);
    // For a picture first shown at sizes up to first (device pixels): decoded only as large as
    // serves that size sharply; a JPEG is decoded straight at that size, at a fraction of the cost
    // of the whole picture.
    // A picture the reader cannot decode reduced is decoded whole first: whole, when given,
    // receives that decode (null for a JPEG), for a cache of decodes (PictureLevels).
    static ScalablePicture decodeFor(const QByteArray &bytes, QSize first, QImage *whole = nullptr);

    bool isNull() const { return !d || d->decoded.isNull(); }
    // Whether both show the same: one file's bytes, or the one picture when there are none.
    bool isSameAs(const ScalablePicture &other) const;
    const QByteArray &bytes() const;
    // The picture as decoded; null when the bytes did not decode.
    const QImage &decoded() const;
    // The picture's own size; empty when there is no picture.
    QSize naturalSize() const;
    // The size it is first shown at, which its first decode serves; invalid: decoded whole.
    QSize firstSize() const;

    // The size of the decode that shows the picture at `shown` (device pixels) by the rule above.
    QSize decodeSizeFor(QSize shown) const;
    // Whether the reader decodes the bytes straight at reduced sizes (a JPEG); the other decodes
    // are the whole picture scaled, so that a decode of it may be scaled from the whole one.
    bool decodesReduced() const { return d && d->jpeg; }
    // Whether decoded() is that decode, or the only one there can be (no bytes).
    bool serves(QSize shown) const;
    // The same picture with the decode that serves `shown`, decoded now from the bytes; this
    // picture itself where it serves already. (PictureLevels keeps such decodes.)
    ScalablePicture decodedFor(QSize shown) const;
    // The same picture with another decode of its bytes (one that decodedFor made).
    ScalablePicture withDecode(const QImage &decode) const;

    // The picture at exactly size (device pixels), scaled from decoded() through the halvings;
    // for a size no larger than decoded(). Nothing is kept.
    QImage scaledDown(QSize size) const;
    // The same for a part of decoded() (its pixels) alone.
    QImage scaledDown(const QRect &part, QSize size) const;

    // A key of the bytes' content, the same for the same bytes, for caches of their decodes.
    quint64 contentKey() const;

private:
    struct Data {
        QByteArray bytes;
        QImage decoded;
        QSize natural;
        QSize first;
        bool jpeg = false; // decoded straight at a reduced size by the reader
        quint64 key = 0;
    };
    explicit ScalablePicture(std::shared_ptr<const Data> data) : d(std::move(data)) {}
    QSize reducedSize(QSize atLeast) const;
    std::shared_ptr<const Data> d;
};
