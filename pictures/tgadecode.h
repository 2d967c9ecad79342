#pragma once

#include <QByteArray>
#include <QImage>

// TGA through stb_image: Qt's own reader takes only uncompressed files with the version-2
// footer, while most TGA files are run-length coded or footerless. A header that claims more
// than maxBytes (at 32 bits per pixel) is refused before any pixel is allocated. Bytes that are
// not a TGA give a null image.
QImage DecodeTga(const QByteArray &bytes, qint64 maxBytes);
