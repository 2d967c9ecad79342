#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// The size DecodePicture(bytes) gives a JPEG, read from its header and EXIF orientation
// (ReadJpegInfo, the one reader of JPEG headers) without decoding it; invalid for bytes that are
// no JPEG. With it a JPEG can be decoded straight at a
// reduced size, which the reader does at a fraction of the cost of the whole picture (a
// 12-megapixel photo: 39 ms at an eighth of its width, 89 ms in full).
QSize JpegPictureSize(const QByteArray &bytes);

// For a JPEG of that natural size (JpegPictureSize): the smallest of its half, quarter and eighth
// (sides rounded down) that is at least atLeast in both dimensions, else `whole`. The reader
// decodes these sizes straight from a reduced DCT; asked for any other size (a side rounded up,
// say) it decodes the whole and scales it, at several times the cost and less sharp.
QSize JpegReducedSize(QSize natural, QSize atLeast, QSize whole = QSize());

// A JPEG of that natural size decoded at JpegReducedSize(natural, atLeast), or whole.
QImage DecodeJpegAtLeast(const QByteArray &bytes, QSize natural, QSize atLeast);

// The size with natural's proportions that is at least atLeast in both dimensions, rounded up;
// natural itself when that would not be smaller.
QSize ReducedSizeAtLeast(QSize natural, QSize atLeast);
