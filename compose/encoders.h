#pragma once

#include <QByteArray>
#include <QImage>

enum class PictureFormat { Jpeg, Png, Gif };

// Compression settings of the written files.
inline constexpr int JpegQuality = 92;
// Qt's PNG writer takes its zlib level from the quality only (50 gives level 4): measured on a
// 260 x 260 canvas, the default spends 1.6 times as long for 1.6 % fewer bytes, lower levels
// save a few milliseconds for 7 % more bytes or more.
inline constexpr int PngQuality = 50;

// The image as the bytes of a file in the format: JPEG, PNG, or a GIF of 256 colours chosen by
// giflib's median cut. Empty when the image is null or the encoder fails.
QByteArray EncodePicture(const QImage &image, PictureFormat format);
