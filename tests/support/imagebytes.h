#pragma once

#include <QByteArray>
#include <QImage>

namespace support {

inline constexpr int DefaultQuality = -1; // the writer's own

enum class Scan { Sequential, Progressive };

// The bytes of the image as a file in the format ("png", "jpeg", "bmp", "ico", "xpm" ...), as
// Qt writes it; empty where Qt has no writer for the format.
QByteArray ImageBytes(const QImage &image, const char *format, int quality = DefaultQuality,
                      Scan scan = Scan::Sequential);

} // namespace support
