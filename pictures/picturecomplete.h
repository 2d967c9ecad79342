#pragma once

#include <QByteArray>

// True when the bytes hold the whole of the first picture's data, walked by the format's own
// structure (format as QImageReader names it, or "tga"). The readers return a cut file as a
// partial picture without any error: a JPEG's missing rows grey, a GIF's transparent, a
// run-length BMP's or a TGA's black. A box must show the picture or nothing, so a cut file is
// refused. Formats whose reader fails on a cut file by itself (PNG, plain BMP, checked
// elsewhere) pass.
bool PictureDataComplete(const QByteArray &bytes, const QByteArray &format);
