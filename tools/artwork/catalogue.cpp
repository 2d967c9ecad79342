/*
 * Draws the numbered sample pictures from a fixed table of size, scene and excavator settings.
 * Each picture is painted in two layers: the scene in image pixels, then the excavator in a 480 by
 * 480 design square scaled to fit the image. The table also decides which pictures keep their
 * alpha.
 */
#include "catalogue.h"

#include "excavator.h"
#include "scenery.h"

#include <QPainter>
#include <array>

namespace artwork {
namespace {

struct Entry {
    QSize size;
    Scene scene;
    ExcavatorLook look;
};

ExcavatorLook look(QColor paint, double boom, double arm, double bucket, QColor load = {},
                   bool beacon = false) {
    ExcavatorLook l;
    l.paint = paint;
    l.boomAngle = boom;
    l.armAngle = arm;
    l.bucketTurn = bucket;
    // A row passes {} when it needs the beacon argument but has no load; that colour is invalid
    // and becomes transparent here.
    l.load = load.isValid() ? load : QColor(Qt::transparent);
    l.beacon = beacon;
    return l;
}

const QColor kSand(238, 200, 128);
const QColor kSoil(150, 104, 64);
const QSize kSquare(480, 480);

// Number 7 is the one with a transparent background; 8 is wide and 9 tall.
const std::array<Entry, kCatalogueCount> &entries() {
    // An extra row does not compile, but a missing one does: its entry would be left with an
    // invalid size.
    static const std::array<Entry, kCatalogueCount> table{{
        {kSquare, Scene::Plain, look({236, 84, 40}, 123, 265, 0)},
        {kSquare, Scene::Meadow, look({250, 192, 28}, 112, 244, -25, {}, true)},
        {kSquare, Scene::Desert, look({255, 136, 30}, 124, 268, 25, kSand)},
        {kSquare, Scene::Site, look({70, 176, 92}, 118, 258, -15, kSoil)},
        {kSquare, Scene::Snow, look({50, 126, 222}, 130, 272, -5, {}, true)},
        {kSquare, Scene::Sunset, look({244, 118, 166}, 116, 252, -15)},
        {kSquare, Scene::None, look({150, 100, 214}, 126, 270, 10)},
        {{640, 400}, Scene::Site, look({224, 50, 50}, 112, 240, -35, kSand, true)},
        {{400, 640}, Scene::Night, look({255, 204, 0}, 128, 266, 15, {}, true)},
        {kSquare, Scene::Beach, look({146, 200, 40}, 117, 254, -20, kSand)},
        {kSquare, Scene::Autumn, look({28, 168, 166}, 114, 258, -10)},
        {kSquare, Scene::Rainbow, look({40, 176, 232}, 120, 258, -5, {}, true)},
    }};
    return table;
}

} // namespace

bool catalogueKeepsAlpha(int number) {
    // Numbers start at 1, and at() throws for 0 or for anything past the table.
    return entries().at(number - 1).scene == Scene::None;
}

QImage cataloguePicture(int number) {
    const Entry &entry = entries().at(number - 1);
    QImage image(entry.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    const double scale = std::min(entry.size.width(), entry.size.height()) / 480.0;
    // Centres the square across and rests it on the bottom edge. For 400 x 640 the scale is 0.833
    // and the origin (0, 240), which puts the ground at about 607.
    const QPointF origin((entry.size.width() - 480 * scale) / 2, entry.size.height() - 480 * scale);
    const double groundY = origin.y() + 440 * scale;
    QPainter painter(&image);
    // The scene must come before the translate and scale below, since its arguments are already in
    // image pixels.
    drawScene(painter, entry.size, groundY, origin.x() + 298 * scale, 175 * scale, entry.scene);
    painter.translate(origin);
    painter.scale(scale, scale);
    drawExcavator(painter, entry.look);
    painter.end();
    return image;
}

QImage defaultExcavator() {
    return cataloguePicture(1);
}

} // namespace artwork
