/*
 * Draws the cartoon excavator from an ExcavatorLook. drawExcavator turns the boom and arm angles
 * into joints, elbow and bucket pin, then calls the part painters from back to front; a part's
 * place in that order decides what it hides. Coordinates are those of the 480 x 480 frame, except
 * in the bucket, which has its own frame about its pin. The two public shells supply the outlines
 * that drawBucket and drawCab fill.
 */
#include "excavator.h"

#include "paint.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <vector>

namespace artwork {
namespace {

const QPointF kBoomFoot(204, 288);
const QPointF kCylinderFoot(150, 326);
constexpr double kBoomLength = 200;
constexpr double kArmLength = 168;
const QColor kSteel(70, 72, 82);
const QColor kChrome(218, 222, 228);
// Both points are in the bucket's own frame. The shell, the mouth, the load and the teeth are
// built from them, so moving one moves all of these together.
const QPointF kBucketLip(-36, 6);
const QPointF kBucketTip(-42, 60);

// The sine is negated because screen y grows downwards: 90 degrees gives (0, -1), straight up.
QPointF direction(double degrees) {
    const double r = qDegreesToRadians(degrees);
    return {std::cos(r), -std::sin(r)};
}

// A zero vector comes back unchanged, which avoids a division by zero.
QPointF normalised(QPointF v) {
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : v;
}

// A band along a polyline whose half width runs linearly from `startHalf` to `endHalf`, with
// round ends.
QPainterPath taperedBand(const std::vector<QPointF> &spine, double startHalf, double endHalf) {
    QPolygonF left;
    QPolygonF right;
    const size_t n = spine.size();
    for (size_t i = 0; i < n; ++i) {
        // The direction at a point runs from its previous to its next neighbour, clamped at both
        // ends, so the sides turn smoothly along a curve.
        const QPointF ahead = spine[std::min(i + 1, n - 1)] - spine[i > 0 ? i - 1 : 0];
        const QPointF d = normalised(ahead);
        const QPointF side(-d.y(), d.x());
        // The spine needs at least two points, as n - 1 is the divisor. From 23 to 18 over 25
        // points, the middle one (i = 12) gets t = 0.5 and a half width of 20.5.
        const double t = static_cast<double>(i) / static_cast<double>(n - 1);
        const double half = startHalf + (endHalf - startHalf) * t;
        left << spine[i] + side * half;
        // Prepending reverses this side, so left + right runs once round the outline instead of
        // crossing itself.
        right.prepend(spine[i] - side * half);
    }
    QPainterPath band;
    band.addPolygon(left + right);
    band.closeSubpath();
    QPainterPath start;
    start.addEllipse(spine.front(), startHalf, startHalf);
    QPainterPath end;
    end.addEllipse(spine.back(), endHalf, endHalf);
    return band.united(start).united(end);
}

// Samples a quadratic Bézier curve at steps + 1 points, both ends included; `steps` must be
// positive.
std::vector<QPointF> quadratic(QPointF a, QPointF control, QPointF b, int steps) {
    std::vector<QPointF> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        points.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * control + t * t * b);
    }
    return points;
}

void drawPin(QPainter &painter, QPointF at, double radius) {
    QPainterPath pin;
    pin.addEllipse(at, radius, radius);
    inkedShape(painter, pin, kChrome, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(at, radius * 0.35, radius * 0.35);
}

void drawCylinder(QPainter &painter, QPointF from, QPointF to) {
    const QPointF joint = from + (to - from) * 0.58;
    QPainterPath rod;
    rod.moveTo(joint);
    rod.lineTo(to);
    QPainterPath barrel;
    barrel.moveTo(from);
    barrel.lineTo(joint);
    // The rod comes first so that the wider barrel covers its start at the joint. Each is stroked
    // twice, in ink 6 wider and then in colour, which leaves 3 units of ink on either side.
    for (const auto &[path, width, colour] :
         {std::tuple{rod, 8.0, kChrome}, std::tuple{barrel, 14.0, kSteel}}) {
        painter.setPen(roundPen(kInk, width + 6));
        painter.drawPath(path);
        painter.setPen(roundPen(colour, width));
        painter.drawPath(path);
    }
    drawPin(painter, from, 5);
    drawPin(painter, to, 5);
}

void drawBucket(QPainter &painter, const ExcavatorLook &look, QPointF pin, QPointF armDirection) {
    painter.save();
    painter.translate(pin);
    // Turns the local y axis onto the arm's direction. An arm pointing straight down has a screen
    // angle of 90 and gives no turn; the default armAngle of 265 gives 95 - 90 = 5 degrees. A
    // positive bucketTurn turns the bucket clockwise on screen.
    painter.rotate(qRadiansToDegrees(std::atan2(armDirection.y(), armDirection.x())) - 90 +
                   look.bucketTurn);
    // Local frame: the arm comes down the y axis, the mouth opens to the left.
    const QPointF lip = kBucketLip;
    const QPointF tip = kBucketTip;
    inkedShape(painter, bucketShell(), look.paint, 5);

    // The dark inside of the mouth.
    QPainterPath mouth;
    mouth.moveTo(lip + QPointF(6, 4));
    mouth.quadTo(-30, 34, tip.x() + 8, tip.y() - 6);
    mouth.quadTo(-14, 40, lip.x() + 6, lip.y() + 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.paint.darker(150));
    painter.drawPath(mouth);

    if (look.load.alpha() > 0) {
        QPainterPath heap;
        heap.moveTo(lip + QPointF(2, 2));
        heap.cubicTo(-66, 4, -70, 46, tip.x() + 2, tip.y() - 4);
        heap.quadTo(-30, 32, lip.x() + 2, lip.y() + 2);
        inkedShape(painter, heap, look.load, 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.load.darker(125));
        for (const QPointF speck :
             {QPointF(-52, 18), QPointF(-58, 34), QPointF(-48, 44), QPointF(-44, 26)})
            painter.drawEllipse(speck, 2.2, 2.2);
    }

    // Three teeth along the cutting edge.
    for (const double t : {0.0, 0.22, 0.44}) {
        // t runs from the tip (0) towards the lip (1): 0.22 puts a tooth at about (-40.7, 48.1).
        // The teeth come after the load, so they stay visible in front of it.
        const QPointF base = tip + (lip - tip) * t;
        QPainterPath tooth;
        tooth.moveTo(base + QPointF(2, -6));
        tooth.lineTo(base + QPointF(-11, 2));
        tooth.lineTo(base + QPointF(2, 6));
        tooth.closeSubpath();
        inkedShape(painter, tooth, QColor(226, 228, 232), 3);
    }
    // The pin is given in the excavator's frame, so the bucket's transform must go first.
    painter.restore();
    drawPin(painter, pin, 8);
}

void drawCab(QPainter &painter, const ExcavatorLook &look) {
    inkedShape(painter, cabShell(), look.paint, 5);

    // Light catching the left pillar.
    painter.setPen(roundPen(look.paint.lighter(135), 5));
    painter.drawLine(QPointF(195, 134), QPointF(195, 256));

    QPainterPath roof;
    roof.addRoundedRect(QRectF(180, 88, 198, 16), 7, 7);
    inkedShape(painter, roof, look.paint.darker(135), 5);

    QPainterPath window;
    // The ink line is 4 wide and centred on this edge, so it takes 2 units inside and leaves x
    // 207..347, y 128..266 white. drawDriver clips to that same area; change them together.
    window.addRoundedRect(QRectF(205, 126, 144, 142), 7, 7);
    inkedShape(painter, window, Qt::white, 4);
    // A glint in the corner, clear of where the driver's photo goes.
    painter.setPen(roundPen(QColor(196, 224, 246), 4));
    painter.drawLine(QPointF(318, 140), QPointF(330, 132));
    painter.drawLine(QPointF(332, 140), QPointF(338, 136));

    if (look.beacon) {
        QPainterPath lamp;
        lamp.moveTo(262, 90);
        lamp.lineTo(262, 80);
        lamp.quadTo(262, 66, 276, 66);
        lamp.quadTo(290, 66, 290, 80);
        lamp.lineTo(290, 90);
        inkedShape(painter, lamp, QColor(255, 184, 28), 4);
        painter.setPen(roundPen(QColor(255, 236, 170), 4));
        painter.drawLine(QPointF(270, 74), QPointF(270, 84));
    }
}

void drawDriver(QPainter &painter) {
    painter.save();
    // Keeps the shoulders, which reach down to y 288, inside the window.
    painter.setClipRect(QRectF(207, 128, 140, 138));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(64, 118, 196));
    painter.drawRoundedRect(QRectF(236, 228, 82, 60), 30, 30);
    painter.setBrush(QColor(242, 200, 164));
    painter.drawEllipse(QRectF(248, 154, 58, 70));
    painter.setBrush(QColor(40, 32, 30));
    QPainterPath hair;
    hair.moveTo(246, 192);
    hair.cubicTo(238, 140, 316, 136, 308, 192);
    hair.cubicTo(300, 170, 280, 168, 262, 176);
    hair.quadTo(252, 180, 246, 192);
    painter.drawPath(hair);
    painter.drawEllipse(QPointF(266, 198), 3.5, 4.5);
    painter.drawEllipse(QPointF(288, 198), 3.5, 4.5);
    painter.setPen(roundPen(QColor(170, 80, 70), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(266, 200, 22, 14), 200 * 16, 140 * 16);
    painter.restore();
}

void drawHouse(QPainter &painter, const ExcavatorLook &look) {
    QPainterPath house;
    house.addRoundedRect(QRectF(158, 270, 308, 84), 16, 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.paint);
    painter.drawPath(house);
    painter.save();
    // The dark strip reaches below the house, so it is clipped to the rounded shape. The outline
    // is stroked after it, or the strip would cover the ink.
    painter.setClipPath(house);
    painter.setBrush(look.paint.darker(125));
    painter.drawRect(QRectF(150, 342, 330, 20));
    painter.restore();
    painter.setPen(roundPen(kInk, 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(house);

    // The name plate stays pale and plain: the slogan is written on it.
    QPainterPath plate;
    plate.addRoundedRect(QRectF(177, 277, 272, 62), 8, 8);
    inkedShape(painter, plate, QColor(255, 253, 246), 3);
}

void drawTrack(QPainter &painter, const ExcavatorLook &look) {
    QPainterPath frame;
    frame.addRoundedRect(QRectF(236, 346, 136, 32), 6, 6);
    inkedShape(painter, frame, kSteel, 5);

    const QRectF outer(136, 372, 324, 74);
    QPainterPath belt;
    belt.addRoundedRect(outer, 37, 37);
    inkedShape(painter, belt, look.track, 5);
    // Tread lugs around the belt.
    QPen lugs(look.track.darker(150), 7);
    // Dashes are measured in pen widths: at width 7 a lug is 6.3 long with a gap of 9.1. Flat caps
    // keep those lengths; square ones would add 3.5 at each end.
    lugs.setDashPattern({0.9, 1.3});
    lugs.setCapStyle(Qt::FlatCap);
    painter.setPen(lugs);
    QPainterPath ring;
    // Each inner ring's radius shrinks by its inset, 37 - 6 = 31 and 37 - 14 = 23, which keeps the
    // round ends concentric.
    ring.addRoundedRect(outer.adjusted(6, 6, -6, -6), 31, 31);
    painter.drawPath(ring);
    QPainterPath inner;
    inner.addRoundedRect(outer.adjusted(14, 14, -14, -14), 23, 23);
    inkedShape(painter, inner, look.track.lighter(122), 3);

    auto wheel = [&](QPointF at, double radius) {
        QPainterPath tyre;
        tyre.addEllipse(at, radius, radius);
        inkedShape(painter, tyre, kInk, 3);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(150, 152, 160));
        painter.drawEllipse(at, radius * 0.45, radius * 0.45);
        painter.setBrush(kInk);
        painter.drawEllipse(at, radius * 0.16, radius * 0.16);
    };
    // The large wheels sit at the centres of the belt's round ends: 136 + 37 = 173 and 460 - 37 =
    // 423.
    wheel({173, 409}, 24);
    wheel({423, 409}, 24);
    for (const double x : {238.0, 298.0, 358.0})
        wheel({x, 414}, 15);
}

} // namespace

QPainterPath bucketShell() {
    QPainterPath shell;
    shell.moveTo(kBucketLip);
    shell.lineTo(-4, -12);
    shell.quadTo(16, -16, 24, 0);
    shell.cubicTo(40, 26, 36, 58, 4, 68);
    shell.quadTo(-22, 72, kBucketTip.x(), kBucketTip.y());
    shell.quadTo(-46, 30, kBucketLip.x(), kBucketLip.y());
    shell.closeSubpath();
    return shell;
}

QPainterPath cabShell() {
    QPainterPath cab;
    cab.moveTo(188, 280);
    cab.lineTo(188, 124);
    cab.quadTo(188, 104, 208, 100);
    cab.lineTo(352, 100);
    cab.quadTo(370, 100, 370, 118);
    cab.lineTo(370, 280);
    cab.closeSubpath();
    return cab;
}

void drawExcavator(QPainter &painter, const ExcavatorLook &look) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // With the default angles the elbow lands near (95, 120) and the bucket pin near (80, 288).
    const QPointF elbow = kBoomFoot + direction(look.boomAngle) * kBoomLength;
    const QPointF boomDir = normalised(elbow - kBoomFoot);
    QPointF bulge(-boomDir.y(), boomDir.x()); // the boom's outer, upper side
    // A line has two perpendiculars; the one pointing right is taken for the boom, and below the
    // one pointing left for the arm.
    if (bulge.x() < 0)
        bulge = -bulge;
    const QPointF armDir = direction(look.armAngle);
    // The arm starts 30 units behind the elbow, giving its cylinder a lever to push on.
    const QPointF armBack = elbow - armDir * 30;
    const QPointF pin = elbow + armDir * kArmLength;
    QPointF armOuter(-armDir.y(), armDir.x());
    if (armOuter.x() > 0)
        armOuter = -armOuter;

    // A quadratic curve goes half way to its control point, so the boom's middle rises 17 units,
    // not 34.
    const QPointF control = (kBoomFoot + elbow) / 2 + bulge * 34;
    const auto spine = quadratic(kBoomFoot, control, elbow, 24);
    const QPainterPath boom = taperedBand(spine, 23, 18);
    inkedShape(painter, boom, look.paint, 5);
    painter.save();
    painter.setClipPath(boom);
    QPolygonF shine;
    for (size_t i = 0; i < spine.size(); ++i)
        shine << spine[i] + bulge * 10;
    painter.setPen(roundPen(look.paint.lighter(135), 5));
    painter.drawPolyline(shine);
    painter.restore();

    // The arm hangs in front of the boom's tip and of its own cylinder's rod end.
    drawCylinder(painter, spine[14] + bulge * 16, armBack);
    const QPainterPath arm = taperedBand({armBack, pin}, 17, 12);
    inkedShape(painter, arm, look.paint, 5);
    drawPin(painter, armBack, 5);
    drawBucket(painter, look, pin, armDir);

    QPainterPath exhaust;
    exhaust.addRoundedRect(QRectF(410, 240, 14, 40), 3, 3);
    inkedShape(painter, exhaust, kSteel, 4);

    drawCab(painter, look);
    if (look.driver)
        drawDriver(painter);
    drawTrack(painter, look);
    // The house comes after the cab, exhaust and track because it hides the boom's foot and the
    // lower ends of the cab and exhaust.
    drawHouse(painter, look);

    QPainterPath bracket;
    bracket.moveTo(166, 296);
    bracket.lineTo(138, 312);
    bracket.quadTo(134, 340, 150, 346);
    bracket.lineTo(166, 346);
    bracket.closeSubpath();
    inkedShape(painter, bracket, kSteel, 4);
    drawCylinder(painter, kCylinderFoot, spine[13] - bulge * 15);
    drawCylinder(painter, elbow + armDir * 18 + armOuter * 20, pin - armDir * 20 + armOuter * 16);
    // The joint pins go last, on top of the cylinders; the one at the cylinder's foot covers the
    // smaller pin drawCylinder left there.
    drawPin(painter, elbow, 10);
    drawPin(painter, kCylinderFoot, 7);
    painter.restore();
}

} // namespace artwork
