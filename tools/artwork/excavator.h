#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace artwork {

// How one cartoon excavator differs from another. Angles are in degrees, counter-clockwise
// from the positive x axis as on a map (screen y grows downwards).
struct ExcavatorLook {
    QColor paint{236, 84, 40};
    QColor track{134, 136, 144};
    double boomAngle = 123;       // from the boom foot to the elbow
    double armAngle = 265;        // from the elbow to the bucket pin
    double bucketTurn = 0;        // extra turn of the bucket about its pin
    QColor load{Qt::transparent}; // what the bucket carries, if anything
    bool beacon = false;          // an amber lamp on the cab roof
    bool driver = false;          // a little driver in the cab window
};

// Draws the excavator into a 480 x 480 frame (transform the painter to place it elsewhere).
// The cab window's white inside always spans x 207..347, y 128..266, and a pale name plate
// spans x 179..447, y 279..337, whatever the look.
void drawExcavator(QPainter &painter, const ExcavatorLook &look);

// Outlines of two parts, for drawings that show them plainer: the bucket in its own frame (the
// arm comes down the y axis onto its pin at the origin, the mouth opens to the left), and the
// cab in the excavator's frame.
QPainterPath bucketShell();
QPainterPath cabShell();

} // namespace artwork
