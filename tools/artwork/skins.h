#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <functional>

namespace artwork {

// One skin image, painted in logical pixels; it is rendered once at scale 1 and once at
// scale 2 for the @2x file, so both are drawn rather than resampled.
struct Skin {
    QString name; // file name under skins/, without ".png"
    QSize size;
    std::function<void(QPainter &, QSizeF)> paint;
};

QList<Skin> controlSkins();
QList<Skin> windowSkins();

QImage renderSkin(const Skin &skin, int scale);

} // namespace artwork
