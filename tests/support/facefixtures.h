#pragma once

// Phone-like pictures with real faces, built from the portraits committed in tests/faces/
// (public-domain photos that Debian ships; see the README there). The folder is compiled in as
// FACE_FIXTURE_DIR.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace fixtures {

enum class Person { Astronaut, GraceHopper };

struct Portrait {
    QImage image;
    // Where the face lies, as the detector frames faces: square, from two fifths of the distance
    // from the eyes to the chin above the eyes down to the chin (as the faces marked in dlib's
    // own examples lie), placed by eye. The reference for "found at the right place".
    QRect face;
};

// The committed portrait; a null image when the file is missing.
Portrait PortraitOf(Person person);

// A person's portrait scaled to `width` pixels wide with its top left corner at `topLeft` (it may
// reach past the picture's edges, and is then cut off there).
struct Placement {
    Person person;
    QPoint topLeft;
    int width;
};

struct PictureWithFaces {
    QImage picture;
    QList<QRect> faces; // where the portraits' faces landed, in the order of the placements
};

// A picture of the given size with the detail of a photo (fixtures::PhotoLike) and no face, with
// the portraits pasted in.
PictureWithFaces PhoneLikePicture(QSize size, const QList<Placement> &people);

} // namespace fixtures
