#pragma once

#include <QImage>

namespace artwork {

constexpr int kCatalogueCount = 12;

// Picture `number` (1-based) of the sample catalogue, and whether it is kept as a PNG (with a
// transparent background) although its name ends in .jpg.
QImage cataloguePicture(int number);
bool catalogueKeepsAlpha(int number);

// The default canvas picture: the first catalogue excavator on white.
QImage defaultExcavator();

} // namespace artwork
