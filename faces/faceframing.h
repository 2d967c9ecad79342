#pragma once

#include <QRect>
#include <QSize>

// How a framed photo shows a face (a rectangle as FindFaces gives it): the face takes this share
// of the framing's height and its centre lies this far down from the framing's top, centred
// across: head and shoulders, as the default driver photo shows them. There the head, hair to
// chin, takes 51% of the height and is centred at 45%; the face as the detector would frame it
// (placed by its eyes and chin as in dlib's own marked faces) takes 32%, centred at 54%. A head
// is about 1.4 such faces tall, so by these numbers it takes about 52% of the framing, centred
// at 41%: the same size, with a little more room for the shoulders.
inline constexpr double FaceShareOfFramingHeight = 0.37;
inline constexpr double FaceCentreFromFramingTop = 0.48;

// The rectangle of a picture of the given size (in its pixels) that shows the face framed so, in
// a box of the given size: of the box's proportions (to the pixel), and never smaller than the
// box itself where the picture allows, since framing closer would only enlarge the picture's
// pixels. Moved, and where the picture is too small for it shrunk, until it lies inside the
// picture: a face near an edge is then off centre, and a face that fills most of the picture
// takes more than its share. A null rectangle when the face, picture or box is empty.
QRect FaceFraming(QRect face, QSize picture, QSize box);
