#pragma once

#include "runtime/parallel.h"

#include <QImage>
#include <QMargins>
#include <QPixmap>
#include <QStringList>
#include <QVector>

#include <memory>

class QPainter;

// An ordered list of state images (normal, hot, pressed, then any further states), drawn
// nine-slice: the edge bands keep their size, the middle stretches. Images are decoded once, for
// the skin and all its copies: on the worker pool from the moment the skin is made, so a window's
// skins decode while the window is built, and taken when one is first drawn or measured. Their
// @2x twins for high-density screens are decoded the first time one is drawn on such a screen.
// An empty path is a state that draws nothing.
class Skin {
public:
    Skin() = default;
    Skin(const QStringList &resourcePaths, QMargins bands);

    int stateCount() const { return count; }
    QSize imageSize(int state) const;
    // Draws the state's image into the target rectangle; a missing state draws nothing.
    void draw(QPainter &painter, const QRect &target, int state, qreal opacity = 1.0) const;

private:
    // The twin, decoded on first use: most screens never need it, and it has four times the
    // pixels of the image itself.
    struct Twin {
        QString path;
        bool decoded = false;
        QPixmap pixmap;
    };
    struct StateImage {
        QPixmap normal;
        Twin doubled;
    };
    // Shared by the skin's copies.
    struct Images {
        Pending<QVector<QImage>> decoding; // the plain images, until first use
        QVector<StateImage> states;
    };
    QVector<StateImage> &states() const;
    const QPixmap &doubledImage(StateImage &image) const;
    int count = 0;
    std::shared_ptr<Images> images;
    QMargins bands;
};
