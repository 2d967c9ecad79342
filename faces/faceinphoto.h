#pragma once

#include "pictures/scalablepicture.h"

#include <QImage>
#include <QRect>
#include <QSize>

class PictureLevels;

// The copy of a photo that the face search looks at, near FaceSearchSize: a JPEG decoded straight
// at the reader's reduced size that covers it, any other picture scaled from its whole decode
// (kept in levels where given, else decoded now). Null when there is no picture.
QImage FaceSearchPicture(const ScalablePicture &photo, PictureLevels *levels);

// The face to frame in the photo (in its own pixels): the one ChooseFace chooses among those
// found. Null when no face is found. A tenth of a second on one core: off the GUI thread.
QRect FaceInPhoto(const ScalablePicture &photo, PictureLevels *levels);

// The framing (in the photo's own pixels) that shows that face with head and shoulders in a box
// of that size (FaceFraming); null when no face is found.
QRect FramingAroundFace(const ScalablePicture &photo, QSize box, PictureLevels *levels);
