#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <map>
#include <memory>
#include <utility>

// A decoded picture that is shown at many sizes, such as a photo whose box follows the typed
// width and height. Each smaller size is scaled from a copy of the picture whose width and height
// are halved, each as often as leaves it at least four times the target's: a 4000 x 3000 photo
// shown at 60 x 65 is scaled from 250 x 375 pixels, not from 12 million, and looks the same
// (measured on photos: a level or two apart on average, and 95 to 100% of the sharpness of
// scaling from the picture itself, where a copy only as large as the target keeps 85 to 90%,
// and copies reduced in steps that are not halvings lose more). The copies are made when first
// needed and are shared by every copy of the value, so boxes showing one photo share them.
//
// The picture may have been decoded reduced from its file (its natural size is then larger): for
// a size that the reduced picture does not cover four times over, the file is decoded again,
// that much larger, and kept so instead, and for the natural size in full; so nothing is shown
// less sharp than from the file itself. Without the bytes the reduced picture is all there is.
//
// Made on any thread; shown from one at a time, the GUI thread, since showing makes copies.
class ScalablePicture {
public:
    ScalablePicture() = default;
    // decoded: the bytes' picture, in full or reduced; naturalSize its full size (by default
    // the decoded one's). bytes may be empty when the file is not kept.
    ScalablePicture(const QByteArray &bytes, const QImage &decoded, QSize naturalSize = QSize());
    // DecodePicture(bytes) in full.
    static ScalablePicture decode(const QByteArray &bytes);
    // For a picture that matters up to largest (device pixels): decoded, or scaled once after
    // decoding, only as large as serves that size sharply; a JPEG is decoded straight at that
    // size, at a fraction of the cost of the whole picture.
    static ScalablePicture decodeFor(const QByteArray &bytes, QSize largest);

    bool isNull() const { return !d || d->decoded.isNull(); }
    // Whether both show the same: one file's bytes, or the one picture when there are none.
    bool isSameAs(const ScalablePicture &other) const;
    const QByteArray &bytes() const;
    // The picture as decoded; null when the bytes did not decode.
    const QImage &decoded() const;
    // The picture's own size; empty when there is no picture.
    QSize naturalSize() const;
    // The picture at exactly size (device pixels), for a size no larger than its natural size.
    QImage scaledDown(QSize size) const;
    // The picture at its natural size, decoded again from the bytes (and kept) when it was
    // reduced.
    const QImage &inFull() const;

private:
    struct Data {
        QByteArray bytes;
        QImage decoded;
        QSize natural;
        // The copies made so far, by how many times the width and the height were halved.
        std::map<std::pair<int, int>, QImage> halvings;
    };
    std::shared_ptr<Data> d;
};
