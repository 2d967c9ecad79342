#pragma once

#include <QByteArray>

// The file a BMP holds instead of its own pixels, decoded as that file: a JPEG or PNG inside a
// Windows BMP (compression 4 or 5), whose own reader decodes it, and the first bitmap of an OS/2
// bitmap array ("BA"), with the offsets that count from the array's start counted from its own.
// Empty for every other byte set, and for an array whose first entry is no bitmap (an icon or a
// pointer) or a BMP whose inside is not the format it names.
QByteArray BmpInnerFile(const QByteArray &bytes);
