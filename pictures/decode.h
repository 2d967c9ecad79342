#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// The one decoder of the program: every picture box, the picture group and the skins use it.
// Reads JPEG, PNG, GIF (first frame), BMP and TGA; applies the EXIF orientation; refuses what
// would allocate too much or take too long; never returns memory that the bytes did not supply.
// An empty or undecodable byte set gives a null image. With a valid scaledSize the picture is
// delivered at exactly that size (proportions not kept), decoded straight to it where possible.
QImage DecodePicture(const QByteArray &bytes, QSize scaledSize = QSize());

// Counted at 32 bits per pixel: admits a 54-megapixel phone photo, refuses a header that claims
// 100000 x 100000 before anything is allocated.
inline constexpr int DecodeAllocationLimitMiB = 512;

// Each scan of a progressive JPEG makes the decoder walk the whole picture again; a normal file
// has about ten, a hostile one thousands.
inline constexpr int MaxJpegScans = 300;
