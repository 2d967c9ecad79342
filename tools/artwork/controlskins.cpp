/*
 * Paints the backgrounds of the controls and lists them as skins: a name, a size in pixels and a
 * function that paints the skin at that size. controlSkins builds the list, and its lambdas carry
 * the state or colour into the small painting functions above it. Those functions leave the
 * painter's pen, brush, hints, opacity or composition mode changed, so a painter reused for a
 * second skin would carry settings over.
 */
#include "paint.h"
#include "skins.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace artwork {
namespace {

const QColor kButtonBorder(212, 213, 214);
const QColor kCheckBorder(146, 146, 146);
const QColor kCheckHotFill(243, 249, 255);
const QColor kCheckHotBorder(51, 153, 255);

// A pen of width 1 straddles the rectangle's edge, so borders ask for a half: `by` 1.5 on a 100 x
// 40 skin gives 97 x 37 at (1.5, 1.5), and the line fills exactly the ring from 1 to 2. Fills ask
// for whole pixels.
QRectF inset(QSizeF size, double by) {
    return {by, by, size.width() - 2 * by, size.height() - 2 * by};
}

// The 1-pixel margin stays transparent; the border is the next pixel ring.
void buttonFrame(QPainter &p, QSizeF s, const QBrush &fill, const QColor &border) {
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(inset(s, 1.5), 2, 2);
}

// State 0 has a shaded face, 1 puts two paler green rings inside the border, and any other value
// gives the flat pressed face.
void mainButton(QPainter &p, QSizeF s, int state) {
    if (state == 0) {
        QLinearGradient shade(0, 2, 0, s.height() - 2);
        shade.setColorAt(0, QColor(255, 255, 255));
        shade.setColorAt(1, QColor(230, 232, 234));
        buttonFrame(p, s, shade, kButtonBorder);
    } else if (state == 1) {
        buttonFrame(p, s, Qt::white, QColor(53, 200, 113));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(198, 243, 215), 1));
        p.drawRoundedRect(inset(s, 2.5), 1.5, 1.5);
        p.setPen(QPen(QColor(235, 249, 240), 1));
        p.drawRoundedRect(inset(s, 3.5), 1, 1);
    } else {
        buttonFrame(p, s, QColor(243, 244, 244), kButtonBorder);
    }
}

// Two fills on whole pixels: the border colour goes over everything, then white covers all but a
// 1-pixel rim.
void editFrame(QPainter &p, QSizeF s, const QColor &border) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(QPointF(0, 0), s), border);
    p.fillRect(inset(s, 1), Qt::white);
}

void checkBox(QPainter &p, QSizeF s, bool hot, bool ticked) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(QPointF(0, 0), s), hot ? kCheckHotBorder : kCheckBorder);
    p.fillRect(inset(s, 1), hot ? kCheckHotFill : QColor(Qt::white));
    if (!ticked)
        return;
    // Smoothing comes back for the slanted tick alone. Its points are fixed for a 13 x 13 box and
    // do not follow `s`.
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath tick;
    tick.moveTo(3.2, 6.6);
    tick.lineTo(5.6, 9.0);
    tick.lineTo(9.9, 3.8);
    p.setPen(roundPen(Qt::black, 2.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void scrollThumb(QPainter &p, QSizeF s, int alpha) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, alpha));
    // On a 10-pixel-wide skin the bar is 6 wide, so a radius of 3 makes its ends full half
    // circles.
    p.drawRoundedRect(QRectF(2, 1, s.width() - 4, s.height() - 2), 3, 3);
}

// state 0 normal, 1 hot, 2 pressed
void scrollArrow(QPainter &p, QSizeF s, bool up, int state) {
    if (state > 0) {
        // The opacity stays set to the end, so a pressed arrow fades together with its plate and
        // frame.
        p.setOpacity(state == 2 ? 0.6 : 1.0);
        p.fillRect(QRectF(QPointF(0, 0), s), Qt::white);
        p.setPen(QPen(QColor(0, 0, 0, 70), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(inset(s, 0.5));
    }
    // 45-degree sides on whole pixels keep the little arrow sharp.
    const double cx = s.width() / 2;
    // `top` is the apex, not the upper edge: the down arrow has it at 7, below its base at 3.
    const double top = up ? 2 : 7;
    const double bottom = up ? 6 : 3;
    QPainterPath triangle;
    triangle.moveTo(cx, top);
    triangle.lineTo(cx + 4, bottom);
    triangle.lineTo(cx - 4, bottom);
    triangle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(state > 0 ? QColor(64, 64, 64) : QColor(0, 0, 0, 102));
    p.drawPath(triangle);
}

void flatPlate(QPainter &p, QSizeF s, const QColor &colour) {
    // Source mode replaces the pixels instead of blending, so a translucent colour lands with its
    // own alpha whatever was there before.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRectF(QPointF(0, 0), s), colour);
}

} // namespace

QList<Skin> controlSkins() {
    QList<Skin> skins;
    // The order matches the state numbers the painting functions test, so an index serves as both
    // name and state.
    const char *states[] = {"normal", "hot", "pressed"};
    for (int state = 0; state < 3; ++state) {
        // The lambdas run after the loop and this function have ended, so they capture by value
        // here and below.
        skins.append({QStringLiteral("main_button_%1").arg(QLatin1String(states[state])),
                      {100, 40},
                      [state](QPainter &p, QSizeF s) { mainButton(p, s, state); }});
    }
    const QColor grey(171, 173, 179);
    const QColor blue(86, 157, 229);
    skins.append(
        {"edit_frame_grey", {152, 88}, [grey](QPainter &p, QSizeF s) { editFrame(p, s, grey); }});
    skins.append({"edit_frame_grey_small", {38, 88}, [grey](QPainter &p, QSizeF s) {
                      editFrame(p, s, grey);
                  }});
    skins.append(
        {"edit_frame_blue", {136, 88}, [blue](QPainter &p, QSizeF s) { editFrame(p, s, blue); }});

    for (const bool ticked : {false, true}) {
        for (int state = 0; state < 3; ++state) {
            // The unticked pressed box alone is 13 x 9. Ticked ones keep 13 x 13, which the fixed
            // tick needs.
            const QSize size = (!ticked && state == 2) ? QSize(13, 9) : QSize(13, 13);
            skins.append({QStringLiteral("check_box_%1_%2")
                              .arg(ticked ? "on" : "off", QLatin1String(states[state])),
                          size, [state, ticked](QPainter &p, QSizeF s) {
                              checkBox(p, s, state > 0, ticked);
                          }});
        }
    }

    skins.append(
        {"scroll_thumb_normal", {10, 34}, [](QPainter &p, QSizeF s) { scrollThumb(p, s, 51); }});
    skins.append(
        {"scroll_thumb_hot", {10, 34}, [](QPainter &p, QSizeF s) { scrollThumb(p, s, 128); }});
    for (const bool up : {true, false}) {
        for (int state = 0; state < 3; ++state) {
            skins.append({QStringLiteral("scroll_%1_%2")
                              .arg(up ? "up" : "down", QLatin1String(states[state])),
                          {10, 9},
                          [up, state](QPainter &p, QSizeF s) { scrollArrow(p, s, up, state); }});
        }
    }

    skins.append({"link_button_hot", {160, 60}, [](QPainter &p, QSizeF s) {
                      flatPlate(p, s, QColor(255, 255, 255, 153));
                  }});
    skins.append({"link_button_pressed", {160, 60}, [](QPainter &p, QSizeF s) {
                      flatPlate(p, s, QColor(174, 174, 174, 152));
                  }});
    return skins;
}

} // namespace artwork
