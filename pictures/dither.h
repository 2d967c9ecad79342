#pragma once

#include <QImage>
#include <QRgb>

#include <vector>

// The palette index of each pixel of the image, row by row: Floyd-Steinberg error diffusion,
// every other row right to left so that the error does not drift one way. A smooth gradient then
// keeps its local averages instead of breaking into bands. Empty for a null image, or a palette
// that is empty or has more than 256 entries.
std::vector<uchar> DitherToPalette(const QImage &image, const std::vector<QRgb> &palette);
