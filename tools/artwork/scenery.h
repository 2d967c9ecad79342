#pragma once

#include <QPainter>
#include <QSizeF>

namespace artwork {

enum class Scene { Plain, Meadow, Desert, Snow, Sunset, Beach, Night, Site, Autumn, Rainbow, None };

// Paints the backdrop of a catalogue picture of `size`, with the ground starting at `groundY`,
// and the soft shadow of a track `shadowHalfWidth` wide either side of `shadowX`.
// `Scene::None` leaves everything but that shadow transparent.
void drawScene(QPainter &painter, QSizeF size, double groundY, double shadowX,
               double shadowHalfWidth, Scene scene);

} // namespace artwork
