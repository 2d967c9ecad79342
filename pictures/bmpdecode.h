#pragma once

#include "pictures/bmpheader.h"

#include <QByteArray>
#include <QImage>

// Decodes a BMP whose header reads as valid and complete. Bit fields of any width are scaled to
// the full 0..255 range (a 5-bit white is 255, a 1-bit alpha 0 or 255); an index past the colour
// table gives opaque black; pixels that run-length codes skip take the table's first colour; a
// picture whose alpha is zero throughout is shown opaque (unusedalpha.h). The caller has checked
// the size against its limits.
QImage DecodeBmp(const QByteArray &bytes, const BmpHeader &header);
