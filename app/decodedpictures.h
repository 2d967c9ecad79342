#pragma once

#include "pictures/scalablepicture.h"

#include <QByteArray>
#include <QSize>

#include <deque>

// Pictures the renderer decoded, kept for the avatars after: a group's lines mostly share their
// excavator, often their photo, and decoding costs more than drawing an avatar. Each is kept as
// decoded for a size, and given out only while it is still that decode: a box that grew past it
// decodes the file again into the shared value, and a picture changed so by one avatar would make
// the next one differ from the same avatar drawn alone. A few are kept, the latest used.
class DecodedPictures {
public:
    // The bytes decoded for boxes up to largest (ScalablePicture::decodeFor), kept or null.
    ScalablePicture find(const QByteArray &bytes, QSize largest);
    // A pinned picture is never dropped for room, only once it is no longer its decode.
    void keep(const ScalablePicture &picture, QSize largest, bool pinned = false);

private:
    struct Kept {
        ScalablePicture picture;
        QSize largest;
        qint64 decodedKey; // the decoded image's cache key as kept
        bool pinned;
    };
    std::deque<Kept> kept; // the latest used last
};
