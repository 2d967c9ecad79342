#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

// The faces in a picture, each as a rectangle of the picture's pixels, square from a little above
// the brows to the chin, cut where it would reach past the picture's edges; the detector's most
// confident first. Faces looking more or less towards the camera (straight, turned, or tilted up
// to about 27 degrees) are found, from 40 pixels of the grey copy of FaceSearchSize that is
// searched up (250 pixels of a 4000 x 3000 or 3000 x 4000 photo, 190 of a 4000 x 2250 one: a
// twelfth of the shorter side). `image` may itself be a copy of the picture at another size:
// pictureSize then gives the picture's size, and the rectangles are in its pixels. Empty for a
// null image.
//
// A search takes under a tenth of a second on one core: run it off the GUI thread. Reentrant:
// searches may run on any number of threads at once.
QList<QRect> FindFaces(const QImage &image, QSize pictureSize = QSize());

// The size of the copy that FindFaces searches for a picture of the given size: its proportions,
// its longer side 640 pixels, or more for a picture longer than 4:3, whose shorter side is then
// 480 (a 16:9 photo at 853 x 480: a face a tenth of its height is found, as on a 4:3 one), but at
// most 1280. Reduced from a photo, enlarged from a small picture. Empty for an empty size.
QSize FaceSearchSize(QSize picture);

// The copy of the image that FindFaces searches: grey, at FaceSearchSize.
QImage FaceSearchCopy(const QImage &image);
