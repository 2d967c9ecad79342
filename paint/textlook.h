#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

// How a text is drawn in its box: face and size, colour, alignment and wrapping flags (as for
// QPainter::drawText), and whether the window captions' white halo lies behind it.
struct TextLook {
    QFont font;
    QColor colour;
    int flags = 0;
    bool halo = false;
};

// The slogan's look: the face "System", else "微软雅黑", "宋体", "黑体" (else the system's CJK
// face) at an em size of 14 pixels, black at opacity 254, left-aligned and centred vertically,
// wrapped, no halo.
TextLook SloganLook();

// The text in a box of that size at that device-pixel ratio, cut at the box's edges, on
// transparent: exactly what a label with that look draws.
QImage RenderText(const QString &text, const TextLook &look, QSize box, qreal ratio);
