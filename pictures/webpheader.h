#pragma once

#include <QByteArray>
#include <QSize>

// What a WebP file's RIFF chunks say, read once and consulted by every check.
struct WebpHeader {
    bool valid = false; // a RIFF WEBP file whose first chunk gives a size of at least 1 x 1
    QSize size;
    // The RIFF container and every chunk in it end inside the bytes: a cut file is refused
    // rather than shown in part.
    bool complete = false;
    int orientation = 1; // from an EXIF chunk
};

WebpHeader ReadWebpHeader(const QByteArray &bytes);
