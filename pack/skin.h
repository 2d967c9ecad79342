#pragma once

#include <QMargins>
#include <QPixmap>
#include <QStringList>
#include <QVector>

#include <memory>

class QPainter;

// An ordered list of state images (normal, hot, pressed, then any further states), drawn
// nine-slice: the edge bands keep their size, the middle stretches. Images are decoded once, when
// the skin is made; their @2x twins for high-density screens are decoded the first time one is
// drawn on such a screen, once for the skin and all its copies. An empty path is a state that
// draws nothing.
class Skin {
public:
    Skin() = default;
    Skin(const QStringList &resourcePaths, QMargins bands);

    int stateCount() const { return int(images.size()); }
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
        std::shared_ptr<Twin> doubled;
    };
    const QPixmap &doubledImage(const StateImage &image) const;
    QVector<StateImage> images;
    QMargins bands;
};
