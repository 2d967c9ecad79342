/*
 * Draws a window frame by stretching state 0 of its one sliced picture over the window.
 */
#include "pack/frameskin.h"

WindowFrameSkin::WindowFrameSkin(const QString &resourcePath, QMargins slices,
                                 FrameGeometry geometry)
    : picture(QStringList{resourcePath}, slices), frame(geometry) {}

void WindowFrameSkin::draw(QPainter &painter, const QRect &window) const {
    picture.draw(painter, window, 0);
}
