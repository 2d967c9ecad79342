/*
 * Scales a picture to a search size, turns it grey, runs the HOG detector on it and maps the hits
 * back to the pixels of the picture asked about.
 */
#include "faces/findfaces.h"

#include "faces/hogdetector.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

constexpr int LongerSide = 640;
constexpr int ShorterSideAtLeast = 480;
constexpr int LongerSideAtMost = 1280;

} // namespace

QSize FaceSearchSize(QSize picture) {
    if (picture.isEmpty())
        return {};
    const int shorter = std::min(picture.width(), picture.height());
    const int longer = std::max(picture.width(), picture.height());
    // 4000 x 2250 takes the greater of 0.16 and 0.213, so 853 x 480; 6000 x 1000 would take 0.48,
    // but the cap of 1280 / 6000 makes it 1280 x 213.
    const double scale =
        std::min(std::max(double(LongerSide) / longer, double(ShorterSideAtLeast) / shorter),
                 double(LongerSideAtMost) / longer);
    // A very thin picture could otherwise round to a side of 0.
    return QSize(std::max(1, int(std::lround(picture.width() * scale))),
                 std::max(1, int(std::lround(picture.height() * scale))));
}

QImage FaceSearchCopy(const QImage &image) {
    const QSize size = FaceSearchSize(image.size());
    if (size.isEmpty())
        return {};
    // Scaled before it is turned grey: the conversion then touches a few hundred thousand pixels,
    // not the photo's millions.
    return (image.size() == size
                ? image
                : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
        .convertToFormat(QImage::Format_Grayscale8);
}

QList<QRect> FindFaces(const QImage &image, QSize pictureSize) {
    if (pictureSize.isEmpty())
        pictureSize = image.size();
    const QImage grey = FaceSearchCopy(image);
    if (grey.isNull() || pictureSize.isEmpty())
        return {};
    // Each side was rounded by itself, so the two scales can differ slightly.
    const double sx = double(pictureSize.width()) / grey.width();
    const double sy = double(pictureSize.height()) / grey.height();
    const QRect picture(QPoint(), pictureSize);
    QList<QRect> faces;
    for (const QRect &found : DetectFacesHog(grey)) {
        // For 4000 x 3000 searched at 640 x 480 both scales are 6.25: a hit at x 100, 40 wide,
        // becomes x 625, 250 wide.
        const QRect face =
            QRectF(found.x() * sx, found.y() * sy, found.width() * sx, found.height() * sy)
                .toRect() &
            picture;
        if (!face.isEmpty())
            faces.append(face);
    }
    return faces;
}
