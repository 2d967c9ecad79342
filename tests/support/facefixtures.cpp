#include "support/facefixtures.h"

#include "support/picturefixtures.h"

#include <QPainter>
#include <QString>

namespace fixtures {

Portrait PortraitOf(Person person) {
    const QString dir = QStringLiteral(FACE_FIXTURE_DIR "/");
    switch (person) {
    case Person::Astronaut:
        return {QImage(dir + QStringLiteral("astronaut.jpg")), QRect(132, 55, 73, 73)};
    case Person::GraceHopper:
        return {QImage(dir + QStringLiteral("grace_hopper.jpg")), QRect(128, 100, 144, 144)};
    }
    return {};
}

PictureWithFaces PhoneLikePicture(QSize size, const QList<Placement> &people) {
    PictureWithFaces made{PhotoLike(size), {}};
    QPainter painter(&made.picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Placement &placed : people) {
        const Portrait portrait = PortraitOf(placed.person);
        const double scale = double(placed.width) / portrait.image.width();
        const QRect target(placed.topLeft, portrait.image.size() * scale);
        painter.drawImage(target, portrait.image);
        const QRectF face = portrait.face;
        made.faces.append(
            QRectF(target.topLeft() + face.topLeft() * scale, face.size() * scale).toRect());
    }
    return made;
}

} // namespace fixtures
