#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

// The faces in a picture, each as a rectangle of the picture's pixels from the eyebrows to the
// chin and from cheek to cheek, kept inside the picture; the detector's most confident first.
// Faces are looked for on a grey copy whose longer side is FaceSearchSide pixels (reduced from a
// photo, enlarged from a small picture), seen from the front or turned up to about 40 degrees,
// from about a sixteenth of that side up: on a 4000 x 3000 photo, faces from about 250 pixels
// high. `image` may itself be a copy of the picture at another size: pictureSize then gives the
// picture's size, and the rectangles are in its pixels. Empty for a null image.
//
// A search takes about a tenth of a second on one core: run it off the GUI thread. Reentrant:
// searches may run on any number of threads at once.
QList<QRect> FindFaces(const QImage &image, QSize pictureSize = QSize());

inline constexpr int FaceSearchSide = 640;
