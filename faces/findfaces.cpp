#include "faces/findfaces.h"

#include "faces/hogdetector.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

QList<QRect> FindFaces(const QImage &image, QSize pictureSize) {
    if (image.isNull())
        return {};
    if (pictureSize.isEmpty())
        pictureSize = image.size();
    const QSize searched = image.size().scaled(FaceSearchSide, FaceSearchSide, Qt::KeepAspectRatio);
    if (searched.isEmpty())
        return {};
    // Scaled before it is turned grey: the conversion then touches a few hundred thousand pixels,
    // not the photo's millions.
    const QImage grey = (image.size() == searched ? image
                                                  : image.scaled(searched, Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation))
                            .convertToFormat(QImage::Format_Grayscale8);
    const double sx = double(pictureSize.width()) / searched.width();
    const double sy = double(pictureSize.height()) / searched.height();
    const QRect picture(QPoint(), pictureSize);
    QList<QRect> faces;
    for (const QRect &found : DetectFacesHog(grey)) {
        const QRectF scaled(found.x() * sx, found.y() * sy, found.width() * sx,
                            found.height() * sy);
        const QRect face = scaled.toRect() & picture;
        if (!face.isEmpty())
            faces.append(face);
    }
    return faces;
}
