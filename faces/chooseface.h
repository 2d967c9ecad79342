#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// The face to frame among those found in a picture of the given size: the largest; among faces of
// about its size (heights within a tenth of the largest's, as the detector's sizes step by a
// fifth), the one whose centre lies nearest the picture's centre. A null rectangle when there is
// none.
QRect ChooseFace(const QList<QRect> &faces, QSize picture);
