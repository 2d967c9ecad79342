/*
 * Computes a framing's size first, then its place, and clamps both to the picture.
 */
#include "faces/faceframing.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

QRect FaceFraming(QRect face, QSize picture, QSize box) {
    if (face.isEmpty() || picture.isEmpty() || box.isEmpty())
        return {};
    const double aspect = double(box.width()) / box.height();
    double height = std::max<double>(face.height() / FaceShareOfFramingHeight, box.height());
    // For a face 200 high, a 100 x 100 box and a 1000 x 400 picture: 200 / 0.37 is about 541, cut
    // to 400.
    height = std::min({height, double(picture.height()), picture.width() / aspect});
    // Whole pixels, the width from the rounded height so that the proportions hold to the pixel.
    const int h = std::max(1, int(std::lround(height)));
    // Rounding could carry the width past the picture, which would turn the upper limit for x
    // negative.
    const int w = std::clamp(int(std::lround(h * aspect)), 1, picture.width());
    const QPointF centre = QRectF(face).center();
    const int x = int(std::lround(centre.x() - w / 2.0));
    const int y = int(std::lround(centre.y() - FaceCentreFromFramingTop * h));
    return QRect(std::clamp(x, 0, picture.width() - w), std::clamp(y, 0, picture.height() - h), w,
                 h);
}
