#pragma once

#include <QImage>
#include <QList>

namespace artwork {

// The sizes of the application icon in the desktop's icon theme.
const QList<int> &themeIconSizes();

// The application icon drawn for `size` pixels: from 128 up the full drawing of the cartoon
// excavator; below that a plainer one with outlines of whole pixels, fewer parts the smaller
// it gets, so that it still reads at 16 x 16. At 256 it is appIcon().
QImage themeIcon(int size);

} // namespace artwork
