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
