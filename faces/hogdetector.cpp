#include "faces/hogdetector.h"

#include "faces/dlibheaders.h"

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

dlib::frontal_face_detector ReadModel() {
    dlib::frontal_face_detector detector;
    QFile model(QStringLiteral(":/faces/frontal_faces.dat"));
    if (model.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = model.readAll();
        std::istringstream in(std::string(bytes.constData(), size_t(bytes.size())));
        try {
            dlib::deserialize(detector, in);
            return detector;
        } catch (const dlib::serialization_error &error) {
            qWarning("The face detector's model does not read: %s", error.what());
        }
    } else {
        qWarning("The face detector's model is missing");
    }
    return {};
}

// dlib's detector may not be used by two threads at once, while copying it is safe as long as
// nothing else uses the original: each search runs on its own copy of this one.
const dlib::frontal_face_detector &SharedDetector() {
    static const dlib::frontal_face_detector detector = ReadModel();
    return detector;
}

} // namespace

QList<QRect> DetectFacesHog(const QImage &grey) {
    Q_ASSERT(grey.format() == QImage::Format_Grayscale8);
    if (grey.isNull() || SharedDetector().num_detectors() == 0)
        return {};
    dlib::array2d<unsigned char> pixels(grey.height(), grey.width());
    for (int y = 0; y < grey.height(); ++y)
        std::copy_n(grey.constScanLine(y), grey.width(), &pixels[y][0]);
    const dlib::pyramid_down<2> halving;
    dlib::pyramid_up(pixels, halving);
    dlib::frontal_face_detector detector = SharedDetector();
    QList<QRect> faces;
    for (const dlib::rectangle &found : detector(pixels)) {
        // The found rectangle's pixels, inclusive, as edges in the picture's pixels.
        const dlib::dpoint topLeft = halving.point_down(dlib::dpoint(found.left(), found.top()));
        const dlib::dpoint bottomRight =
            halving.point_down(dlib::dpoint(found.right() + 1, found.bottom() + 1));
        faces.append(
            QRectF(QPointF(topLeft.x(), topLeft.y()), QPointF(bottomRight.x(), bottomRight.y()))
                .toRect());
    }
    return faces;
}
