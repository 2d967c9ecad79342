#pragma once

#include <QMargins>
#include <QPixmap>
#include <QStringList>
#include <QVector>

class QPainter;

// An ordered list of state images (normal, hot, pressed, then any further states), drawn
// nine-slice: the edge bands keep their size, the middle stretches. Images are decoded once, when
// the skin is made, with their @2x twins for high-density screens; an empty path is a state that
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
    struct StateImage {
        QPixmap normal;
        QPixmap doubled;
    };
    QVector<StateImage> images;
    QMargins bands;
};
