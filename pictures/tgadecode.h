#pragma once

#include "pictures/tgaheader.h"

#include <QByteArray>
#include <QImage>

// Decodes a TGA whose header reads as valid and complete: plain and run-length, colour-mapped,
// true-colour and grey, every origin, alpha where the header says it is shown (tgaheader.h) and
// a picture whose alpha is zero throughout shown opaque (unusedalpha.h). A colour map may start
// at an index above 0; an index outside the map gives opaque black. The caller has checked the
// size against its limits.
QImage DecodeTga(const QByteArray &bytes, const TgaHeader &header);
