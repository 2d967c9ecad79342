#pragma once

#include "paint/avatarlayout.h"
#include "paint/textlook.h"
#include "pictures/scalablepicture.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

// An avatar as a value, without any widget: what lies behind the canvas, the excavator fitted
// into the canvas, the photo stretched into its rectangle, and the slogan in its box. Places are
// canvas pixels; the photo and the slogan may lie partly or wholly outside the canvas, and only
// what lies inside is part of the avatar. Painting it (paintavatar.h) gives the same pixels on
// screen, in a file, on the clipboard and from the renderer.
struct AvatarScene {
    // The canvas's own size; what lies outside is cut away.
    static constexpr QSize Size = CanvasRect.size();

    // What shows where the excavator leaves the canvas uncovered: the window's background there.
    // Null: nothing (black in the painted avatar).
    QImage backdrop;

    // Fitted into the canvas: at its own size when it fits, otherwise shrunk keeping its
    // proportions, centred; never enlarged.
    ScalablePicture excavator;

    struct Photo {
        ScalablePicture picture;
        // Stretched into this rectangle, proportions not kept; an empty one shows nothing.
        QRect rect;
        // The part of the picture (in its own pixels) that the rectangle shows; null for the
        // whole picture (framing.h).
        QRect framing;
    } photo;

    struct Slogan {
        QString text; // as typed: leading blanks move it to the right
        QPoint at;    // the top left corner of its box
        QSize size = SloganLabelRect.size();
        TextLook look;
    } slogan;
};
