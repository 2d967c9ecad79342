#pragma once

#include <QImage>

namespace artwork {

// The main window's backdrop: a teal lake landscape, 965 x 857. The window squeezes it to
// 700 x 345, so round things are drawn taller than wide to look round there.
QImage mainBackground();

} // namespace artwork
