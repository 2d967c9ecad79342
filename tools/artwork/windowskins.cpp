/*
 * Builds the window button and frame skins as a list of names, sizes and paint functions; nothing
 * is drawn until renderSkin calls a paint function with the logical size. Most buttons come from
 * controlButton, which puts a symbol on an optional plate. The symbol functions take their pen as
 * an argument, so one shape serves for the shadow, the white symbol and the grey disabled one. The
 * about frame is painted whole by aboutFrame.
 */
#include "paint.h"
#include "skins.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

namespace artwork {
namespace {

using Symbol = std::function<void(QPainter &, QSizeF, const QPen &)>;

// A pen of odd width sits on pixel centres, an even one on pixel edges: both stay crisp.
double crispOffset(const QPen &pen) {
    // The width is cut to a whole number before the test: 1 gives 0.5 and 2 gives 0.
    return static_cast<int>(pen.widthF()) % 2 ? 0.5 : 0.0;
}

// Rounds down to a whole pixel so that the offset alone decides where lines fall: 27 x 22 gives
// (13, 11).
QPointF centreOf(QSizeF s) {
    return {std::floor(s.width() / 2), std::floor(s.height() / 2)};
}

void dash(QPainter &p, QSizeF s, const QPen &pen) {
    p.setPen(pen);
    // On a 27 x 22 button with a pen of 2 the line runs from x = 9 to 18 at y = 12, filling the
    // pixel rows 11 and 12 exactly.
    const QPointF c = centreOf(s) + QPointF(0, 1 + crispOffset(pen));
    p.drawLine(c - QPointF(4, 0), c + QPointF(5, 0));
}

void cross(QPainter &p, QSizeF s, const QPen &pen) {
    p.setPen(pen);
    // Uses the exact centre, without rounding: diagonals are antialiased anyway, and the cross
    // stays symmetrical on odd widths such as 27 or 39.
    const QPointF c(s.width() / 2, s.height() / 2);
    p.drawLine(c + QPointF(-4.5, -4.5), c + QPointF(4.5, 4.5));
    p.drawLine(c + QPointF(4.5, -4.5), c + QPointF(-4.5, 4.5));
}

void box(QPainter &p, QSizeF s, const QPen &pen) {
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF c = centreOf(s) + QPointF(crispOffset(pen), crispOffset(pen));
    // With a pen of 1 on a 28 x 20 button the edges fall on 9.5, 18.5, 6.5 and 14.5, all on pixel
    // centres.
    p.drawRect(QRectF(c - QPointF(5, 4), QSizeF(9, 8)));
}

void twoBoxes(QPainter &p, QSizeF s, const QPen &pen) {
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF c = centreOf(s) + QPointF(crispOffset(pen), crispOffset(pen));
    p.drawRect(QRectF(c + QPointF(-5, -2), QSizeF(7, 6)));
    QPainterPath back;
    // Only the visible part of the rear box, which is as large as the front one and shifted by (2,
    // -2). The path starts on the front box's top edge and stops at its right edge, so no line
    // crosses the front box.
    back.moveTo(c + QPointF(-3, -2));
    back.lineTo(c + QPointF(-3, -4));
    back.lineTo(c + QPointF(4, -4));
    back.lineTo(c + QPointF(4, 2));
    back.lineTo(c + QPointF(2, 2));
    p.drawPath(back);
}

// A white symbol keeps a faint shadow so it still reads on the pale sky of the backdrop.
void shadowedSymbol(QPainter &p, QSizeF s, const Symbol &symbol, double width, bool shadow) {
    // The shadow is the same symbol moved down by one and has to be painted first, under the white
    // one.
    if (shadow) {
        p.save();
        p.translate(0, 1);
        symbol(p, s, QPen(QColor(0, 0, 0, 56), width, Qt::SolidLine, Qt::FlatCap));
        p.restore();
    }
    symbol(p, s, QPen(Qt::white, width, Qt::SolidLine, Qt::FlatCap));
}

Skin controlButton(const QString &name, QSize size, const QColor &plate, const Symbol &symbol,
                   double width, bool rounded) {
    // Captures by copy, because the function is stored in the skin and runs after these arguments
    // are gone.
    return {name, size, [=](QPainter &p, QSizeF s) {
                if (plate.alpha() > 0) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(plate);
                    p.drawRoundedRect(QRectF(QPointF(0, 0), s), rounded ? 3 : 0, rounded ? 3 : 0);
                }
                // Only a fully transparent plate brings the shadow; even a faint plate, such as
                // alpha 26, turns it off.
                shadowedSymbol(p, s, symbol, width, plate.alpha() == 0);
            }};
}

void aboutFrame(QPainter &p, QSizeF s) {
    const double w = s.width();
    const double h = s.height();
    constexpr double kCut = 7;
    constexpr double kBar = 36;
    // A rectangle with its four corners cut off at 45 degrees, `cut` units along each side.
    auto cutBox = [](QRectF r, double cut) {
        QPolygonF poly;
        poly << QPointF(r.left() + cut, r.top()) << QPointF(r.right() - cut, r.top())
             << QPointF(r.right(), r.top() + cut) << QPointF(r.right(), r.bottom() - cut)
             << QPointF(r.right() - cut, r.bottom()) << QPointF(r.left() + cut, r.bottom())
             << QPointF(r.left(), r.bottom() - cut) << QPointF(r.left(), r.top() + cut);
        QPainterPath path;
        path.addPolygon(poly);
        path.closeSubpath();
        return path;
    };
    const QPainterPath outer = cutBox(QRectF(0, 0, w, h), kCut);
    // Inset by 4 on every side. Subtracting it from the outer shape leaves a band, and the middle
    // of the image stays transparent below the bar.
    const QPainterPath inner = cutBox(QRectF(4, 4, w - 8, h - 8), kCut - 2);

    // The outline band, a dark metal rim with a light inner edge.
    QLinearGradient rim(0, 0, w, h);
    rim.setColorAt(0, QColor(92, 96, 104));
    rim.setColorAt(1, QColor(52, 55, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawPath(outer.subtracted(inner));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 31, 34), 1));
    // The half-unit inset puts the 1-wide line on pixel centres; the light line at 3.5 follows the
    // same rule.
    p.drawPath(cutBox(QRectF(0.5, 0.5, w - 1, h - 1), kCut));
    p.setPen(QPen(QColor(150, 154, 160, 200), 1));
    p.drawPath(cutBox(QRectF(3.5, 3.5, w - 7, h - 7), kCut - 2));

    // The raised bar along the top: light brushed metal, so the black title reads on it.
    QPainterPath bar = outer.intersected(QPainterPath([&] {
        QPainterPath r;
        r.addRect(QRectF(0, 0, w, kBar));
        return r;
    }()));
    QLinearGradient metal(0, 0, 0, kBar);
    metal.setColorAt(0, QColor(212, 215, 220));
    // The two middle stops are close together, so the shade drops within about 1.5 units halfway
    // down the bar.
    metal.setColorAt(0.48, QColor(184, 188, 194));
    metal.setColorAt(0.52, QColor(172, 176, 183));
    metal.setColorAt(1, QColor(132, 136, 144));
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawPath(bar);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    for (const double y : {6.5, 11.5, 23.5, 28.5})
        p.drawLine(QPointF(30, y), QPointF(w - 30, y));

    // Bevelled, darker end caps, each with an orange lamp.
    for (const bool right : {false, true}) {
        p.save();
        if (right) {
            // Mirrors the second cap with x becoming w - x: on the 700 wide frame the lamp at 15
            // lands at 685, and its highlight is mirrored too.
            p.translate(w, 0);
            p.scale(-1, 1);
        }
        QPainterPath cap;
        cap.moveTo(kCut, 0);
        cap.lineTo(34, 0);
        cap.lineTo(26, kBar);
        cap.lineTo(0, kBar);
        // Together with the closing line this repeats the frame's corner cut, so the cap fits the
        // outline.
        cap.lineTo(0, kCut);
        cap.closeSubpath();
        QLinearGradient capShade(0, 0, 0, kBar);
        capShade.setColorAt(0, QColor(132, 136, 144));
        capShade.setColorAt(1, QColor(70, 73, 80));
        p.setPen(Qt::NoPen);
        p.setBrush(capShade);
        p.drawPath(cap);
        p.setPen(QPen(QColor(40, 42, 46), 1.2));
        p.drawLine(QPointF(34, 0.5), QPointF(26, kBar - 0.5));
        p.setPen(QPen(QColor(255, 255, 255, 110), 1));
        p.drawLine(QPointF(35.6, 0.5), QPointF(27.6, kBar - 0.5));

        const QPointF lamp(15, 18);
        // The glow's centre sits up and to the side of the lamp's. Parts of the lamp lie more than
        // 6 away from it, and these keep the last colour.
        QRadialGradient glow(lamp - QPointF(1.5, 1.5), 6);
        glow.setColorAt(0, QColor(255, 226, 160));
        glow.setColorAt(0.5, QColor(255, 140, 24));
        glow.setColorAt(1, QColor(196, 78, 0));
        p.setPen(QPen(QColor(60, 30, 10), 1));
        p.setBrush(glow);
        p.drawEllipse(lamp, 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(lamp - QPointF(1.8, 1.8), 1.3, 1.3);
        p.restore();
    }

    // Top highlight and the bar's lower edge.
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.drawLine(QPointF(kCut + 1, 1.5), QPointF(w - kCut - 1, 1.5));
    p.setPen(QPen(QColor(44, 46, 50), 1.5));
    p.drawLine(QPointF(4, kBar - 0.75), QPointF(w - 4, kBar - 0.75));
    p.setPen(QPen(QColor(30, 31, 34), 1));
    p.setBrush(Qt::NoBrush);
    // Repeats the dark outline from the start, because the bar and the caps have since been
    // painted over its upper part.
    p.drawPath(cutBox(QRectF(0.5, 0.5, w - 1, h - 1), kCut));
}

} // namespace

QList<Skin> windowSkins() {
    QList<Skin> skins;
    // Zero alpha means no plate to controlButton and so selects the shadowed symbol.
    const QColor none(Qt::transparent);
    const QSize mainSize(27, 22);
    skins.append(controlButton("main_minimise_normal", mainSize, none, dash, 2, false));
    skins.append(
        controlButton("main_minimise_hot", mainSize, QColor(255, 255, 255, 77), dash, 2, false));
    skins.append(
        controlButton("main_minimise_pressed", mainSize, QColor(0, 0, 0, 26), dash, 2, false));
    skins.append(controlButton("main_close_normal", mainSize, none, cross, 1.6, false));
    skins.append(controlButton("main_close_hot", mainSize, QColor(218, 54, 16), cross, 1.6, false));
    skins.append(
        controlButton("main_close_pressed", mainSize, QColor(164, 27, 0), cross, 1.6, false));
    // Calls cross directly, since controlButton draws in white only; this one is grey, with
    // neither plate nor shadow.
    skins.append({"main_close_disabled", mainSize, [](QPainter &p, QSizeF s) {
                      cross(p, s,
                            QPen(QColor(220, 220, 220, 120), 1.6, Qt::SolidLine, Qt::FlatCap));
                  }});

    const QSize aboutSize(28, 20);
    const QColor blueHot(110, 186, 240, 210);
    const QColor bluePressed(64, 142, 214, 230);
    const struct {
        const char *name;
        Symbol symbol;
    } symbols[] = {{"minimise", dash}, {"maximise", box}, {"restore", twoBoxes}};
    // Three symbols in three states give nine skins, with names such as "about_restore_hot". The
    // pen of 1 puts their lines on half pixels.
    for (const auto &s : symbols) {
        const QString base = QStringLiteral("about_%1_").arg(QLatin1String(s.name));
        skins.append(controlButton(base + "normal", aboutSize, none, s.symbol, 1, true));
        skins.append(controlButton(base + "hot", aboutSize, blueHot, s.symbol, 1, true));
        skins.append(controlButton(base + "pressed", aboutSize, bluePressed, s.symbol, 1, true));
    }
    const QSize closeSize(39, 20);
    skins.append(controlButton("about_close_normal", closeSize, none, cross, 1.2, true));
    skins.append(
        controlButton("about_close_hot", closeSize, QColor(240, 92, 40), cross, 1.2, true));
    skins.append(
        controlButton("about_close_pressed", closeSize, QColor(196, 58, 18), cross, 1.2, true));

    // aboutFrame already has the signature of a paint function, so it needs no wrapper.
    skins.append({"about_frame", {700, 400}, aboutFrame});
    return skins;
}

} // namespace artwork
