#include "excavator.h"
#include "icontile.h"
#include "paint.h"

#include <QPainterPath>
#include <algorithm>

namespace artwork {
namespace {

// What a plainer icon shows, with widths in pixels of the icon itself: the excavator drawn
// with fewer parts and thicker lines than the full drawing, at the same places.
struct Plain {
    int size;
    int margin;     // round the tile, in whole pixels so that its edges stay sharp
    double outline; // ink round every part
    double boom;    // the boom and the arm
    double bucket;  // the bucket's size against the full drawing's
    bool wheels;    // the track's wheels
};

const Plain kPlain[] = {
    {32, 1, 1.1, 3.6, 1.35, false},
    {48, 2, 1.3, 4.8, 1.2, true},
    {64, 2, 1.6, 6.0, 1.1, true},
};

// Draws in the excavator's 480 frame; widths given in icon pixels become frame units.
class PlainExcavator {
public:
    PlainExcavator(QPainter &painter, const Plain &plain)
        : painter(painter), plain(plain),
          unitsPerPixel(kIconDesign / (plain.size * kIconFrameScale)) {}

    void draw() {
        drawArm();
        drawBucket();
        drawCab();
        drawTrack();
        drawHouse();
    }

private:
    double units(double pixels) const { return pixels * unitsPerPixel; }

    void inked(const QPainterPath &path, const QColor &fill) {
        inkedShape(painter, path, fill, units(plain.outline));
    }

    // The boom curves up from the house to the elbow, the arm drops from there to the bucket:
    // one thick stroke, ink under paint.
    void drawArm() {
        QPainterPath arm;
        arm.moveTo(204, 288);
        arm.quadTo(178, 186, 95, 120);
        arm.lineTo(kBucketPin);
        painter.setPen(roundPen(kInk, units(plain.boom + 2 * plain.outline)));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(arm);
        painter.setPen(roundPen(kIconPaint, units(plain.boom)));
        painter.drawPath(arm);
    }

    void drawBucket() {
        painter.save();
        painter.translate(kBucketPin);
        painter.rotate(5);
        painter.scale(plain.bucket, plain.bucket);
        inkedShape(painter, bucketShell(), kIconPaint, units(plain.outline) / plain.bucket);
        painter.restore();
    }

    void drawCab() {
        inked(cabShell(), kIconPaint);
        QPainterPath window;
        window.addRoundedRect(QRectF(205, 126, 144, 142), 10, 10);
        inked(window, Qt::white);
        painter.save();
        painter.setClipPath(window);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(64, 118, 196));
        painter.drawRoundedRect(QRectF(232, 224, 90, 70), 32, 32);
        painter.setBrush(QColor(242, 200, 164));
        painter.drawEllipse(QRectF(246, 150, 62, 74));
        painter.setBrush(QColor(40, 32, 30));
        painter.drawChord(QRectF(242, 144, 70, 64), 0, 180 * 16);
        painter.restore();
    }

    void drawTrack() {
        QPainterPath belt;
        belt.addRoundedRect(QRectF(136, 372, 324, 74), 37, 37);
        inked(belt, kIconTrack);
        if (!plain.wheels)
            return;
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        for (const QPointF at : {QPointF(176, 409), QPointF(420, 409)})
            painter.drawEllipse(at, 22, 22);
        painter.setBrush(QColor(150, 152, 160));
        for (const double x : {176.0, 258.0, 338.0, 420.0})
            painter.drawEllipse(QPointF(x, 409), 11, 11);
    }

    void drawHouse() {
        QPainterPath house;
        house.addRoundedRect(QRectF(158, 270, 308, 84), 16, 16);
        inked(house, kIconPaint);
        QPainterPath plate;
        plate.addRoundedRect(QRectF(180, 284, 266, 48), 8, 8);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 253, 246));
        painter.drawPath(plate);
    }

    static constexpr QPointF kBucketPin{80, 288};

    QPainter &painter;
    const Plain &plain;
    const double unitsPerPixel;
};

QImage drawPlain(const Plain &plain) {
    QImage image = transparentImage({plain.size, plain.size});
    QPainter painter;
    beginPainting(painter, image);
    painter.scale(plain.size / kIconDesign, plain.size / kIconDesign);
    drawIconTile(painter, plain.margin * kIconDesign / plain.size, true);
    painter.translate(kIconFrameOffset, kIconFrameOffset);
    painter.scale(kIconFrameScale, kIconFrameScale);
    PlainExcavator(painter, plain).draw();
    painter.end();
    return image;
}

} // namespace

QImage plainIcon(int size) {
    const auto plain = std::find_if(std::begin(kPlain), std::end(kPlain),
                                    [size](const Plain &p) { return p.size == size; });
    return plain == std::end(kPlain) ? QImage() : drawPlain(*plain);
}

} // namespace artwork
