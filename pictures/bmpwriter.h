#pragma once

#include <QByteArray>
#include <QImage>

// The bytes of a 24-bit uncompressed BMP file of the image: file header, information header
// (resolutions 0, no colour table), then the rows bottom first, each pixel blue-green-red, each
// row padded with zero bytes to whole 4-byte words. Alpha is dropped. Empty for a null image.
QByteArray BitmapFileBytes(const QImage &image);

// The picture of a byte set laid out exactly as BitmapFileBytes writes it, as an RGB888 image;
// a null image for anything else (other header values, too few bytes).
QImage BitmapFileImage(const QByteArray &bytes);
