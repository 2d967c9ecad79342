#pragma once

#include <QByteArray>
#include <QImage>

// The image as a GIF file of 256 colours: the image's own colours when it has no more, otherwise
// a palette chosen for it (palette.h) with the error diffused over the pixels (dither.h). Alpha
// is dropped. Empty when the image is null, larger than GIF allows, or the encoder fails.
QByteArray EncodeGif(const QImage &image);
