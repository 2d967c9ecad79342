#pragma once

#include <QImage>
#include <QRgb>

#include <vector>

// At most `size` colours (1 to 256) that stand for the image's pixels with little squared error:
// the image's own colours when it has no more than that; otherwise a median cut over the full
// 8-bit colours (each box cut where that lowers the squared error most, the box whose cut lowers
// it most first), its box means then refined by k-means. Empty for a null image.
std::vector<QRgb> ChoosePalette(const QImage &image, int size);
