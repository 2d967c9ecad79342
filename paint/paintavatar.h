#pragma once

#include "paint/avatarscene.h"

#include <QImage>

class PictureLevels;
class QPainter;

// Paints the scene with the canvas's top left corner at the painter's origin, cut at the canvas's
// edges, layer over layer: the backdrop, the excavator, the photo, the slogan. ratio is the
// device-pixel ratio of the device painted on. A picture shown at a size its decode does not
// serve is decoded for it, from levels (and kept there) where given.
void PaintAvatar(QPainter &painter, const AvatarScene &scene, qreal ratio = 1,
                 PictureLevels *levels = nullptr);

// The avatar as a 24-bit picture of the canvas's size, one pixel per canvas pixel; null when the
// memory for it cannot be had.
QImage PaintedAvatar(const AvatarScene &scene, PictureLevels *levels = nullptr);
