#pragma once

#include "runtime/parallel.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

// A picture file's bytes with their decode running on the worker pool, for the one who shows
// the picture: start-up decodes the first frame's pictures so while the window is built. take()
// gives exactly DecodePicture(bytes(), scaledSize), decoding it on the calling thread when no
// worker has started it. Taken once; move-only.
class PictureAhead {
public:
    PictureAhead() = default;
    explicit PictureAhead(const QByteArray &bytes, QSize scaledSize = QSize());

    const QByteArray &bytes() const { return fileBytes; }
    QImage take() { return decoding.take(); }

private:
    QByteArray fileBytes;
    Pending<QImage> decoding;
};
