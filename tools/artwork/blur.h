#pragma once

#include <QImage>

namespace artwork {

// Three box passes approximate a Gaussian of the given radius; the edges are clamped, so a
// blurred picture keeps its border colours instead of fading to transparent.
QImage blurred(const QImage &source, int radius);

} // namespace artwork
