#pragma once

#include "pictures/decodeoutcome.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

// The one decoder of the program: every picture box, the picture group and the skins use it.
// Reads JPEG, PNG, GIF (first frame), BMP, TGA, WebP (first frame), HEIF/HEIC and AVIF; turns
// the picture upright as its EXIF orientation (JPEG, PNG, WebP) or its rotation boxes (HEIF)
// say; refuses what would allocate too much or take too long, and files whose claimed size
// their bytes cannot hold; never returns memory that the bytes did not supply, nor part of a
// picture. Decodes running at the same time share a memory budget (decodebudget.h): one that
// does not fit waits for its turn. An empty or undecodable byte set gives a null image. With a
// valid scaledSize the picture is delivered at exactly that size (proportions not kept),
// decoded straight to it where possible.
QImage DecodePicture(const QByteArray &bytes, QSize scaledSize = QSize());

// DecodePicture, and why it gives no picture when it gives none (decodeoutcome.h): a picture
// too big to show with its size, a form of a format that is not read (a 12-bit JPEG), a damaged
// file, one that is no picture at all, memory that ran out.
DecodedPicture DecodePictureWithOutcome(const QByteArray &bytes, QSize scaledSize = QSize());

// Why DecodePicture would refuse the bytes before decoding anything, from their headers alone
// (milliseconds, no picture's memory): None when every check passes, though the decode itself
// may still find the data damaged or run out of memory. For a caller that has a null picture
// from elsewhere and must say why.
DecodeOutcome CheckPicture(const QByteArray &bytes);

// Counted at 32 bits per pixel: admits a 54-megapixel phone photo, refuses a header that claims
// 100000 x 100000 before anything is allocated.
inline constexpr int DecodeAllocationLimitMiB = 512;

// Each scan of a progressive JPEG makes the decoder walk the whole picture again; a normal file
// has about ten, a hostile one thousands.
inline constexpr int MaxJpegScans = 300;
