#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

enum class PictureFormat { Jpeg, Png, Gif };

// Compression settings of the written files.
inline constexpr int JpegQuality = 92;
// Qt's PNG writer takes its zlib level from the quality alone (50 gives level 4; it ignores
// setCompression). On the default 260 x 260 canvas this takes 40 % less time than the default
// level for 2 % more bytes; lower levels save at most 2 ms more for 5 to 11 % more bytes.
inline constexpr int PngQuality = 50;

// The image as the bytes of a file in the format: JPEG (jpegencode.h), PNG, or GIF
// (gifencode.h). Empty when the image is null or the encoder fails.
QByteArray EncodePicture(const QImage &image, PictureFormat format);

// The format a file name's suffix names: png, jpg, jpeg or gif, in any letter case.
std::optional<PictureFormat> FormatForSuffix(const QString &suffix);
