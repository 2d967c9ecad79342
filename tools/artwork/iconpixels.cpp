#include "icontile.h"
#include "paint.h"

#include <QPolygonF>
#include <QRect>
#include <algorithm>

namespace artwork {
namespace {

// Where each part lies on the icon's pixel grid. The blocks carry a one-pixel ink frame, so
// their edges stay sharp; the boom and arm are one stroke through pixel centres, from behind
// the house up to the elbow and down to the bucket.
struct Layout {
    int size;
    QRect track;
    QRect house;
    QRect cab;
    QRect window;
    QRect bucket;
    QPolygonF boom;
    double boomWidth;
};

const Layout kLayouts[] = {
    {16,
     {3, 12, 12, 3},
     {4, 9, 11, 4},
     {7, 2, 7, 8},
     {9, 4, 3, 3},
     {1, 10, 4, 3},
     QPolygonF({{7.5, 10.5}, {3.5, 3.5}, {2.5, 9.5}}),
     2},
    {24,
     {4, 18, 19, 4},
     {6, 13, 17, 6},
     {10, 3, 11, 11},
     {12, 5, 7, 6},
     {1, 14, 6, 5},
     QPolygonF({{11.5, 15.5}, {5.5, 5.5}, {4, 14}}),
     3},
};

enum class Corners { Square, Cut };

void framedBlock(QPainter &painter, QRect block, const QColor &fill, Corners corners) {
    if (corners == Corners::Square) {
        painter.fillRect(block, kInk);
    } else {
        painter.fillRect(block.adjusted(1, 0, -1, 0), kInk);
        painter.fillRect(block.adjusted(0, 1, 0, -1), kInk);
    }
    painter.fillRect(block.adjusted(1, 1, -1, -1), fill);
}

} // namespace

QImage pixelGridIcon(int size) {
    const auto layout = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                     [size](const Layout &l) { return l.size == size; });
    if (layout == std::end(kLayouts))
        return {};
    QImage image = transparentImage({size, size});
    QPainter painter;
    beginPainting(painter, image);
    painter.save();
    painter.scale(size / kIconDesign, size / kIconDesign);
    drawIconTile(painter, 0, false);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(roundPen(kInk, layout->boomWidth + 2));
    painter.drawPolyline(layout->boom);
    painter.setPen(roundPen(kIconPaint, layout->boomWidth));
    painter.drawPolyline(layout->boom);
    framedBlock(painter, layout->bucket, kIconPaint, Corners::Cut);
    framedBlock(painter, layout->track, kIconTrack, Corners::Cut);
    framedBlock(painter, layout->house, kIconPaint, Corners::Cut);
    framedBlock(painter, layout->cab, kIconPaint, Corners::Square);
    painter.fillRect(layout->window, Qt::white);
    painter.end();
    return image;
}

} // namespace artwork
