/*
 * Finds the greatest face height, then picks the most central face of nearly that height.
 */
#include "faces/chooseface.h"

#include <QPointF>

#include <algorithm>

namespace {

double SquaredDistance(QPointF a, QPointF b) {
    const QPointF d = a - b;
    return QPointF::dotProduct(d, d);
}

} // namespace

QRect ChooseFace(const QList<QRect> &faces, QSize picture) {
    int largest = 0;
    for (const QRect &face : faces)
        largest = std::max(largest, face.height());
    const QPointF centre(picture.width() / 2.0, picture.height() / 2.0);
    QRect chosen;
    for (const QRect &face : faces) {
        // In whole numbers: with a largest height of 100, a face of 90 stays (900 is not below
        // 900) and one of 89 is dropped.
        if (face.isEmpty() || face.height() * 10 < largest * 9)
            continue;
        if (chosen.isNull() || SquaredDistance(QRectF(face).center(), centre) <
                                   SquaredDistance(QRectF(chosen).center(), centre))
            chosen = face;
    }
    return chosen;
}
