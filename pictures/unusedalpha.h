#pragma once

#include <QImage>

// Some writers mark their pictures as carrying alpha and leave it zero throughout (a TGA whose
// descriptor counts an attribute bit nobody set, a BMP whose header names an alpha byte it never
// filled); other readers show such a picture opaque, not as nothing at all. A 32-bit picture
// (ARGB32, premultiplied or not) whose every pixel is fully transparent becomes opaque RGB32 with
// its stored colours; any other is left as it is.
void OpaqueWhenAllTransparent(QImage &image);
