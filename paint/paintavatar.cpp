#include "paint/paintavatar.h"

#include "paint/boxpicture.h"

#include <QPainter>

void PaintAvatar(QPainter &painter, const AvatarScene &scene, qreal ratio) {
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), AvatarScene::Size), Qt::IntersectClip);
    if (!scene.backdrop.isNull())
        painter.drawImage(QPoint(0, 0), scene.backdrop);
    DrawBoxPicture(
        painter, LayOutPicture(scene.excavator, DisplayMode::Fit, AvatarScene::Size, ratio), ratio);
    const QRect &photo = scene.photo.rect;
    painter.translate(photo.topLeft());
    DrawBoxPicture(painter,
                   LayOutPicture(scene.photo.picture, DisplayMode::Stretch, photo.size(), ratio),
                   ratio);
    painter.translate(-photo.topLeft());
    const AvatarScene::Slogan &slogan = scene.slogan;
    if (!slogan.text.isEmpty() && !slogan.size.isEmpty())
        painter.drawImage(slogan.at, RenderText(slogan.text, slogan.look, slogan.size, ratio));
    painter.restore();
}

QImage PaintedAvatar(const AvatarScene &scene) {
    QImage image(AvatarScene::Size, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        PaintAvatar(painter, scene);
    }
    // Converted from a named image: Qt's in-place conversion of a temporary to 24 bits is a plain
    // per-pixel loop, ten times slower than its copying converter.
    return image.convertToFormat(QImage::Format_RGB888);
}
