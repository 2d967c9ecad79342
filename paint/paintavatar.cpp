/*
 * Paints a scene's layers from bottom to top in canvas coordinates, on a given painter or into a
 * new image. Both pictures go through one helper, which first gets a picture that serves the box's
 * size, then lays that one out and draws it.
 */
#include "paint/paintavatar.h"

#include "paint/boxpicture.h"

#include <QPainter>

namespace {
void paintBox(QPainter &painter, const ScalablePicture &picture, DisplayMode mode, const QRect &box,
              qreal ratio, PictureLevels *levels, const QRect &framing = {}) {
    const ScalablePicture served = ServedPicture(picture, mode, box.size(), ratio, levels, framing);
    // The layout is drawn from the origin, so the origin moves to the box and back again, which
    // leaves later layers in canvas coordinates.
    painter.translate(box.topLeft());
    DrawBoxPicture(painter, LayOutPicture(served, mode, box.size(), ratio, levels, framing), ratio);
    painter.translate(-box.topLeft());
}
} // namespace

void PaintAvatar(QPainter &painter, const AvatarScene &scene, qreal ratio, PictureLevels *levels) {
    painter.save();
    // Intersected, not replaced, so that a clip already set on the painter still holds.
    painter.setClipRect(QRect(QPoint(0, 0), AvatarScene::Size), Qt::IntersectClip);
    if (!scene.backdrop.isNull())
        painter.drawImage(QPoint(0, 0), scene.backdrop);
    paintBox(painter, scene.excavator, DisplayMode::Fit, QRect(QPoint(0, 0), AvatarScene::Size),
             ratio, levels);
    paintBox(painter, scene.photo.picture, DisplayMode::Stretch, scene.photo.rect, ratio, levels,
             scene.photo.framing);
    const AvatarScene::Slogan &slogan = scene.slogan;
    if (!slogan.text.isEmpty() && !slogan.size.isEmpty())
        painter.drawImage(slogan.at, RenderText(slogan.text, slogan.look, slogan.size, ratio));
    painter.restore();
}

QImage PaintedAvatar(const AvatarScene &scene, PictureLevels *levels) {
    QImage image(AvatarScene::Size, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // A new QImage's pixels are uninitialised and would show wherever no layer covers them.
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        PaintAvatar(painter, scene, 1, levels);
    }
    // Converted from a named image: Qt's in-place conversion of a temporary to 24 bits is a plain
    // per-pixel loop, ten times slower than its copying converter.
    return image.convertToFormat(QImage::Format_RGB888);
}
