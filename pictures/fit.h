#pragma once

#include <QRect>
#include <QSize>

// Where the fit mode draws a picture of the given size in an area: at its own size when it fits,
// otherwise shrunk keeping its proportions by a factor counted in thousandths (halves rounded
// up), centred with the offsets rounded down; never enlarged. Empty for an empty picture or area.
QRect FitRect(QSize picture, QSize area);
