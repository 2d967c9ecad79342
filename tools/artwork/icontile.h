#pragma once

#include <QColor>
#include <QPainter>

namespace artwork {

// Every size of the application icon is laid out on a 256 x 256 design: a rounded tile with the
// excavator's 480 x 480 frame (excavator.h) scaled onto it.
inline constexpr double kIconDesign = 256;
inline constexpr double kIconFrameOffset = 14;
inline constexpr double kIconFrameScale = 0.47;
inline const QColor kIconPaint(255, 178, 24);
inline const QColor kIconTrack(134, 136, 144);

// The tile inside a margin of `margin` design units, in design units; `highlight` adds the pale
// arc across its foot.
void drawIconTile(QPainter &painter, double margin, bool highlight);

// The icon drawn for `size` pixels by one of the plainer styles; null for a size it has no
// layout for.
QImage pixelGridIcon(int size); // each part a block on the icon's own pixel grid
QImage plainIcon(int size);     // the excavator's outline with fewer parts and thicker lines

} // namespace artwork
