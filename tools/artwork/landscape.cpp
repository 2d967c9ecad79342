/*
 * Paints the lake backdrop in two passes over one image. Sky, lake, two ridges with their
 * reflections and the ripples come first and are blurred together; the shore and the dandelion
 * follow and stay sharp. The ridges share one wave formula, and the dandelion's head and seeds are
 * stretched by kStretch to allow for the later squeeze. Each scattered part has its own generator
 * with a fixed seed, so adding a draw changes only the later items of that part.
 */
#include "landscape.h"

#include "blur.h"
#include "paint.h"
#include "random.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace artwork {
namespace {

constexpr int kWidth = 965;
constexpr int kHeight = 857;
constexpr double kHorizon = 560;
// Horizontal 965 -> 700 against vertical 857 -> 345: a circle must be this much taller.
constexpr double kStretch = (700.0 / 965.0) / (345.0 / 857.0);

double ridgeHeight(double x, double phase, double scale) {
    const double u = x / kWidth * 2 * M_PI;
    return scale *
           (0.55 + 0.22 * std::sin(u * 1.1 + phase) + 0.14 * std::sin(u * 2.7 + phase * 1.7) +
            0.07 * std::sin(u * 6.3 + phase * 0.6));
}

// The ridge above the horizon (mirror false) or its reflection below it (mirror true).
QPainterPath ridge(double phase, double scale, bool mirror) {
    QPainterPath path;
    path.moveTo(0, kHorizon);
    // 193 steps over 965 pixels put a point every 5 pixels, the last one exactly on the right
    // edge.
    for (int i = 0; i <= 193; ++i) {
        const double x = kWidth * i / 193.0;
        const double h = ridgeHeight(x, phase, scale);
        path.lineTo(x, mirror ? kHorizon + h * 0.8 : kHorizon - h);
    }
    path.lineTo(kWidth, kHorizon);
    path.closeSubpath();
    return path;
}

void drawSkyAndLake(QPainter &painter) {
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0, QColor(176, 228, 224));
    sky.setColorAt(0.55, QColor(196, 234, 214));
    sky.setColorAt(1, QColor(224, 240, 172));
    painter.fillRect(QRectF(0, 0, kWidth, kHorizon), sky);

    QLinearGradient lake(0, kHorizon, 0, kHeight);
    lake.setColorAt(0, QColor(200, 230, 190));
    lake.setColorAt(0.25, QColor(140, 200, 190));
    lake.setColorAt(1, QColor(70, 146, 150));
    painter.fillRect(QRectF(0, kHorizon, kWidth, kHeight - kHorizon), lake);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(118, 174, 164, 150));
    painter.drawPath(ridge(2.1, 120, false));
    painter.setBrush(QColor(118, 174, 164, 70));
    painter.drawPath(ridge(2.1, 120, true));

    // This ridge rises at most 84 above the horizon (0.98 of 86), which keeps it inside the
    // gradient's 110.
    QLinearGradient dark(0, kHorizon - 110, 0, kHorizon);
    dark.setColorAt(0, QColor(34, 90, 92));
    dark.setColorAt(1, QColor(22, 66, 70));
    painter.setBrush(dark);
    painter.drawPath(ridge(0.4, 86, false));
    painter.setBrush(QColor(30, 84, 88, 150));
    painter.drawPath(ridge(0.4, 86, true));
}

void drawRipples(QPainter &painter) {
    Random random(4242);
    for (int i = 0; i < 46; ++i) {
        // The power bunches ripples towards the horizon: a draw of 0.5 becomes 0.38 and lands near
        // y = 677 instead of 711. The full range is 568 to 855.
        const double y = kHorizon + 8 + std::pow(random.next(), 1.4) * (kHeight - kHorizon - 10);
        const double x = random.between(-40, kWidth);
        const double length = random.between(40, 200);
        painter.setPen(QPen(QColor(255, 255, 255, static_cast<int>(random.between(18, 46))), 2));
        painter.drawLine(QPointF(x, y), QPointF(x + length, y));
    }
}

void drawShore(QPainter &painter) {
    QPainterPath bank;
    bank.moveTo(0, 700);
    bank.cubicTo(120, 690, 260, 730, 380, 800);
    bank.quadTo(420, 830, 430, kHeight);
    bank.lineTo(0, kHeight);
    bank.closeSubpath();
    QLinearGradient green(0, 690, 0, kHeight);
    green.setColorAt(0, QColor(44, 96, 80));
    green.setColorAt(1, QColor(24, 62, 56));
    painter.setPen(Qt::NoPen);
    painter.setBrush(green);
    painter.drawPath(bank);

    Random random(77);
    painter.setPen(roundPen(QColor(60, 120, 96), 3));
    for (int i = 0; i < 40; ++i) {
        const double x = random.between(0, 380);
        // Follows the fall of the bank roughly, with the root set a little below its edge: at x =
        // 190 the edge is at 720 and the root lies between 751 and 778.
        const double base = 700 + x * 0.25 + random.between(4, 30);
        painter.drawLine(QPointF(x, base),
                         QPointF(x + random.between(-6, 8), base - random.between(14, 34)));
    }
}

// One seed: a tuft of fine hairs over a thin stalk, `size` wide before the squeeze.
void drawSeed(QPainter &painter, QPointF at, double size, double tilt, int alpha) {
    painter.save();
    painter.translate(at);
    // Points are tilted first and stretched afterwards, so the stretch of about 1.8 stays vertical
    // in the picture whatever the tilt.
    painter.scale(1, kStretch);
    painter.rotate(tilt);
    const QColor white(255, 255, 255, alpha);
    painter.setPen(roundPen(white, std::max(0.8, size * 0.08)));
    painter.drawLine(QPointF(0, 0), QPointF(0, size * 0.9));
    painter.setBrush(white);
    painter.drawEllipse(QPointF(0, size * 0.95), size * 0.08, size * 0.14);
    for (int k = -4; k <= 4; ++k) {
        // Nine hairs 19 degrees apart fan out from -166 to -14 degrees; y grows downwards, so -90
        // points straight up.
        const double a = qDegreesToRadians(-90.0 + k * 19.0);
        painter.drawLine(QPointF(0, 0), QPointF(std::cos(a), std::sin(a)) * size * 0.55);
    }
    painter.restore();
}

void drawDandelion(QPainter &painter) {
    const QPointF head(196, 632);
    QPainterPath stem;
    stem.moveTo(176, 760);
    stem.cubicTo(180, 720, 198, 690, head.x(), head.y());
    painter.setPen(roundPen(QColor(70, 118, 90), 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stem);

    // The puff ball: seeds standing out all round.
    painter.save();
    painter.translate(head);
    painter.scale(1, kStretch);
    QRadialGradient glow(QPointF(0, 0), 40);
    glow.setColorAt(0, QColor(255, 255, 255, 150));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(0, 0), 40, 40);
    painter.setPen(roundPen(QColor(255, 255, 255, 200), 1.1));
    for (int k = 0; k < 36; ++k) {
        if (k % 6 == 1)
            continue; // the gaps the drifting seeds left
        const double a = 2 * M_PI * k / 36.0;
        const QPointF tip(std::cos(a) * 30, std::sin(a) * 30);
        painter.drawLine(QPointF(0, 0), tip);
        painter.drawEllipse(tip, 2.5, 2.5);
    }
    painter.setBrush(QColor(150, 140, 96));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(0, 0), 5, 5);
    painter.restore();

    // Seeds drifting up and to the right on the breeze, thinning out with distance.
    Random random(2024);
    for (int i = 0; i < 34; ++i) {
        // t runs from about 0.05 to 1. Along the way the path climbs from near the head to about
        // (936, 62), bowed upwards by as much as 60, while alpha drops from 229 to 115.
        const double t = std::pow(static_cast<double>(i + 1) / 34.0, 0.85);
        const double x = head.x() + 40 + t * 700 + random.between(-50, 50);
        const double y =
            head.y() - 30 - t * 540 - 60 * std::sin(t * M_PI) + random.between(-40, 40);
        const double size = 22 - 10 * t + random.between(-3, 3);
        const int alpha = static_cast<int>(235 - 120 * t);
        drawSeed(painter, QPointF(x, y), size, random.between(-35, 25), alpha);
    }
}

} // namespace

QImage mainBackground() {
    // The new image holds undefined pixels. The opaque sky (0 to 560) and lake (560 to 857) cover
    // it completely, so it needs no clearing.
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawSkyAndLake(painter);
    drawRipples(painter);
    // The painter must let go of the image before it is replaced; begin() then starts with default
    // settings, so antialiasing is switched on again.
    painter.end();
    // Soft focus keeps the backdrop calm behind the controls.
    image = blurred(image, 6);
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawShore(painter);
    drawDandelion(painter);
    painter.end();
    return image;
}

} // namespace artwork
