#pragma once

#include <QImage>

namespace artwork {

// A 100 x 100 soft-focus portrait: a stylised dark-haired head on a light background.
QImage defaultDriver();

// 200 x 200, transparent: a cyan ring open on the right round a stylised "L".
QImage aboutLogo();

// 256 x 256 application icon.
QImage appIcon();

} // namespace artwork
