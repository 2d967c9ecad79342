#pragma once

#include "paint/avatarscene.h"

#include <QImage>

class QPainter;

// Paints the scene with the canvas's top left corner at the painter's origin, cut at the canvas's
// edges, layer over layer: the backdrop, the excavator, the photo, the slogan. ratio is the
// device-pixel ratio of the device painted on.
void PaintAvatar(QPainter &painter, const AvatarScene &scene, qreal ratio = 1);

// The avatar as a 24-bit picture of the canvas's size, one pixel per canvas pixel; null when the
// memory for it cannot be had.
QImage PaintedAvatar(const AvatarScene &scene);
