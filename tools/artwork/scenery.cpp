/*
 * Paints a catalogue backdrop from back to front: sky, hills, the scene's own details, the ground,
 * and last the shadow. Palette supplies the colours and details() the objects. The ground comes
 * after the details so that it hides the feet of piles, trees and the rainbow. The numeric value
 * of a Scene feeds both the hill outline and the random seed, so reordering the enumerators
 * changes the pictures.
 */
#include "scenery.h"

#include "paint.h"
#include "random.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace artwork {
namespace {

// Sky and ground are vertical gradients between their two colours; the hills are one flat colour.
struct Palette {
    QColor skyTop;
    QColor skyLow;
    QColor hills;
    QColor groundTop;
    QColor groundLow;
};

Palette paletteOf(Scene scene) {
    switch (scene) {
    case Scene::Meadow:
        return {{120, 196, 245}, {214, 240, 252}, {150, 208, 120}, {118, 196, 84}, {84, 164, 64}};
    case Scene::Desert:
        return {{255, 196, 120}, {255, 236, 196}, {236, 176, 104}, {246, 206, 132}, {226, 172, 96}};
    case Scene::Snow:
        return {
            {170, 206, 236}, {232, 242, 250}, {206, 222, 238}, {248, 251, 255}, {214, 228, 242}};
    case Scene::Sunset:
        return {{124, 92, 176}, {255, 170, 130}, {150, 96, 150}, {120, 82, 120}, {88, 60, 96}};
    case Scene::Beach:
        return {{96, 186, 240}, {206, 238, 250}, {40, 150, 200}, {250, 226, 170}, {236, 200, 140}};
    case Scene::Night:
        return {{18, 28, 70}, {52, 72, 130}, {34, 48, 92}, {44, 70, 70}, {28, 48, 50}};
    case Scene::Site:
        return {{150, 206, 240}, {226, 244, 252}, {180, 150, 110}, {170, 128, 84}, {136, 98, 62}};
    case Scene::Autumn:
        return {{140, 200, 236}, {240, 236, 214}, {226, 120, 60}, {200, 150, 70}, {168, 116, 52}};
    case Scene::Rainbow:
        return {{110, 190, 246}, {220, 244, 255}, {130, 200, 110}, {126, 204, 92}, {92, 170, 70}};
    // Plain and None have no palette, and drawScene does not ask for one.
    default:
        return {};
    }
}

// A soft hill line: a sum of two fixed waves.
QPainterPath hillsPath(QSizeF size, double baseY, double height, double phase) {
    // The height factor stays between 0.2 and 1. With drawScene's baseY of groundY + 6 and height
    // of 90, the crest lies 12 to 84 above the ground line, so the hills never sink out of sight.
    QPainterPath path;
    path.moveTo(0, size.height());
    for (int i = 0; i <= 64; ++i) {
        const double x = size.width() * i / 64.0;
        const double u = x / size.width() * 2 * M_PI;
        const double y = baseY - height * (0.6 + 0.25 * std::sin(u * 1.3 + phase) +
                                           0.15 * std::sin(u * 3.1 + phase * 2));
        path.lineTo(x, y);
    }
    // The shape reaches down to the bottom of the picture; the ground is painted over the lower
    // part.
    path.lineTo(size.width(), size.height());
    path.closeSubpath();
    return path;
}

void cloud(QPainter &painter, QPointF at, double size, const QColor &colour) {
    QPainterPath puff;
    puff.addEllipse(at + QPointF(-size * 0.9, 0), size * 0.7, size * 0.55);
    puff.addEllipse(at + QPointF(0, -size * 0.35), size, size * 0.8);
    puff.addEllipse(at + QPointF(size * 0.95, 0), size * 0.75, size * 0.6);
    // Fills the space between the centres of the two outer puffs, from -0.9 to +0.95 of `size`, to
    // give the cloud a solid base.
    puff.addRect(QRectF(at.x() - size * 0.9, at.y(), size * 1.85, size * 0.55));
    // The pieces overlap, and the default odd-even rule would leave holes there. The rule has to
    // be set before simplified() merges them into one outline.
    puff.setFillRule(Qt::WindingFill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(puff.simplified());
}

void sun(QPainter &painter, QPointF at, double radius, const QColor &core) {
    QRadialGradient glow(at, radius * 2.2);
    // The glow fades from the core's own colour to nothing at 2.2 radii, and the solid disc then
    // covers its middle.
    glow.setColorAt(0, QColor(core.red(), core.green(), core.blue(), 120));
    glow.setColorAt(1, QColor(core.red(), core.green(), core.blue(), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(at, radius * 2.2, radius * 2.2);
    painter.setBrush(core);
    painter.drawEllipse(at, radius, radius);
}

void details(QPainter &painter, QSizeF size, double groundY, Scene scene) {
    const double w = size.width();
    // Gives each scene its own fixed sequence: Meadow is 1 and starts from 7936, Snow is 3 and
    // starts from 23774.
    Random random(static_cast<std::uint32_t>(scene) * 7919u + 17u);
    switch (scene) {
    case Scene::Meadow:
        sun(painter, {w * 0.84, groundY * 0.16}, 26, QColor(255, 226, 90));
        cloud(painter, {w * 0.22, groundY * 0.14}, 22, QColor(255, 255, 255, 230));
        for (int i = 0; i < 14; ++i) {
            const QPointF at(random.between(8, w - 8),
                             random.between(groundY + 12, size.height() - 6));
            painter.setBrush(i % 2 ? QColor(255, 236, 120) : QColor(255, 255, 255));
            painter.drawEllipse(at, 3.5, 3.5);
        }
        break;
    case Scene::Desert:
        sun(painter, {w * 0.80, groundY * 0.2}, 34, QColor(255, 250, 210));
        break;
    case Scene::Snow:
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 60; ++i) {
            painter.setBrush(QColor(255, 255, 255, static_cast<int>(random.between(150, 240))));
            const double r = random.between(1.5, 4);
            painter.drawEllipse(QPointF(random.between(0, w), random.between(0, groundY)), r, r);
        }
        break;
    case Scene::Sunset:
        sun(painter, {w * 0.78, groundY * 0.62}, 36, QColor(255, 214, 120));
        break;
    case Scene::Beach: {
        // The sea is a strip 70 high that ends at the ground line and stands in for the hills,
        // which drawScene leaves out for this scene.
        QLinearGradient sea(0, groundY - 70, 0, groundY);
        sea.setColorAt(0, QColor(40, 150, 206));
        sea.setColorAt(1, QColor(90, 200, 220));
        painter.setPen(Qt::NoPen);
        painter.setBrush(sea);
        painter.drawRect(QRectF(0, groundY - 70, w, 70));
        painter.setPen(roundPen(QColor(255, 255, 255, 150), 3));
        for (int i = 0; i < 6; ++i) {
            // A wave starts no further right than w - 40 and is at most 30 long, so it ends at
            // least 10 short of the edge.
            const double x = random.between(10, w - 40);
            const double y = random.between(groundY - 60, groundY - 10);
            painter.drawLine(QPointF(x, y), QPointF(x + random.between(14, 30), y));
        }
        sun(painter, {w * 0.16, groundY * 0.18}, 24, QColor(255, 238, 120));
        cloud(painter, {w * 0.7, groundY * 0.2}, 20, QColor(255, 255, 255, 235));
        break;
    }
    case Scene::Night:
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 70; ++i) {
            painter.setBrush(QColor(255, 250, 220, static_cast<int>(random.between(110, 255))));
            const double r = random.between(0.8, 2.2);
            painter.drawEllipse(QPointF(random.between(0, w), random.between(0, groundY * 0.75)), r,
                                r);
        }
        {
            QPainterPath moon;
            const QPointF c(w * 0.76, groundY * 0.14);
            moon.addEllipse(c, 30, 30);
            QPainterPath bite;
            // The bite's centre is about 16 from the moon's, so its radius of 26 reaches past the
            // rim of 30 and leaves a crescent instead of a hole. The crescent is about 20 thick at
            // the lower left.
            bite.addEllipse(c + QPointF(14, -8), 26, 26);
            painter.setBrush(QColor(255, 244, 196));
            painter.drawPath(moon.subtracted(bite));
        }
        break;
    case Scene::Site:
        cloud(painter, {w * 0.75, groundY * 0.16}, 24, QColor(255, 255, 255, 235));
        for (const double x : {0.08, 0.92}) {
            QPainterPath pile;
            pile.moveTo(w * x - 60, groundY + 14);
            // A quadratic curve only goes halfway to its control point: from feet at groundY + 14
            // and a control at groundY - 70, the pile peaks 28 above the ground line. The feet end
            // up under the ground.
            pile.quadTo(w * x, groundY - 70, w * x + 60, groundY + 14);
            pile.closeSubpath();
            inkedShape(painter, pile, QColor(230, 186, 112), 4);
        }
        break;
    case Scene::Autumn:
        for (int i = 0; i < 5; ++i) {
            // Five trees stand at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width, each shifted by up to
            // 10.
            const double x = w * (0.1 + 0.2 * i) + random.between(-10, 10);
            const double top = groundY - random.between(80, 130);
            painter.setPen(roundPen(QColor(110, 70, 40), 6));
            painter.drawLine(QPointF(x, groundY + 4), QPointF(x, top + 30));
            QPainterPath crown;
            // The crown is painted over the trunk's upper end. With top 100 above the ground, the
            // trunk stops at 70 and the crown spans 50 to 110.
            crown.addEllipse(QPointF(x, top + 20), 26, 30);
            inkedShape(painter, crown, i % 2 ? QColor(240, 150, 50) : QColor(214, 84, 46), 3);
        }
        break;
    case Scene::Rainbow: {
        const QPointF c(w * 0.5, groundY + 10);
        const QColor bands[] = {{238, 80, 80},   {250, 160, 60}, {250, 220, 80},
                                {110, 200, 110}, {80, 150, 230}, {150, 110, 210}};
        // The radius shrinks by the pen's width of 10 for each band, so the translucent bands
        // touch without overlapping. A width of 400 gives radii from 188 down to 138.
        double r = w * 0.47;
        painter.setBrush(Qt::NoBrush);
        for (const QColor &band : bands) {
            QColor soft = band;
            soft.setAlpha(150);
            painter.setPen(QPen(soft, 10, Qt::SolidLine, Qt::FlatCap));
            // The upper half circle only; its centre lies 10 below the ground line, so the flat
            // ends are hidden by the ground.
            painter.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
            r -= 10;
        }
        cloud(painter, {w * 0.1, groundY - 6}, 26, QColor(255, 255, 255));
        cloud(painter, {w * 0.9, groundY - 6}, 26, QColor(255, 255, 255));
        break;
    }
    default:
        break;
    }
}

} // namespace

void drawScene(QPainter &painter, QSizeF size, double groundY, double shadowX,
               double shadowHalfWidth, Scene scene) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (scene == Scene::Plain)
        painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    if (scene != Scene::Plain && scene != Scene::None) {
        const Palette p = paletteOf(scene);
        QLinearGradient sky(0, 0, 0, groundY);
        sky.setColorAt(0, p.skyTop);
        sky.setColorAt(1, p.skyLow);
        // The sky runs 2 past the ground line, so a fractional groundY leaves no see-through seam
        // between the two.
        painter.fillRect(QRectF(0, 0, size.width(), groundY + 2), sky);
        painter.setPen(Qt::NoPen);
        if (scene != Scene::Beach) {
            painter.setBrush(p.hills);
            painter.drawPath(hillsPath(size, groundY + 6, 90, static_cast<double>(scene)));
        }
        details(painter, size, groundY, scene);
        QLinearGradient ground(0, groundY, 0, size.height());
        ground.setColorAt(0, p.groundTop);
        ground.setColorAt(1, p.groundLow);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ground);
        painter.drawRect(QRectF(0, groundY, size.width(), size.height() - groundY));
        painter.setPen(QPen(p.groundTop.darker(115), 2));
        painter.drawLine(QPointF(0, groundY), QPointF(size.width(), groundY));
    }
    // The shadow is defined on a unit circle, and the scaling below flattens circle and gradient
    // together: a half width of 100 gives an ellipse reaching 9 above and below its centre. The
    // restore() then undoes the scaling for the caller.
    QRadialGradient shadow(QPointF(0, 0), 1);
    shadow.setColorAt(0, QColor(0, 0, 0, 80));
    shadow.setColorAt(0.7, QColor(0, 0, 0, 40));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.translate(shadowX, groundY + 2);
    painter.scale(shadowHalfWidth, shadowHalfWidth * 0.09);
    painter.drawEllipse(QPointF(0, 0), 1, 1);
    painter.restore();
}

} // namespace artwork
