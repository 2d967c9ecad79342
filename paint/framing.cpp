/*
 * Works out which rectangle of a picture's own pixels a box shows. Zooming and panning compute the
 * new rectangle in fractions, round it to whole pixels and pass it through the same clamp, which
 * brings it back inside the picture. Nothing is kept between calls.
 */
#include "paint/framing.h"

#include <algorithm>
#include <cmath>

QRect KeptFraming(const QRect &framing, QSize picture) {
    if (framing.isNull() || picture.isEmpty())
        return framing;
    // The size is limited first, since std::clamp below needs upper limits of at least 0: in a
    // picture 400 wide, a framing 300 wide at 250 moves to 100.
    QRect kept(framing.topLeft(), framing.size().boundedTo(picture).expandedTo(QSize(1, 1)));
    kept.moveLeft(std::clamp(kept.left(), 0, picture.width() - kept.width()));
    kept.moveTop(std::clamp(kept.top(), 0, picture.height() - kept.height()));
    return kept;
}

QRect ShownPart(const QRect &framing, QSize picture) {
    return framing.isNull() ? QRect(QPoint(0, 0), picture) : framing;
}

QRect ZoomedFraming(const QRect &framing, QSize picture, QSize box, QPointF about, double factor) {
    if (picture.isEmpty() || box.isEmpty() || factor <= 0)
        return framing;
    const QRectF shown = ShownPart(framing, picture);
    // Picture pixels per box pixel, the same across and down: the box's proportions.
    const double largest =
        std::min(double(picture.width()) / box.width(), double(picture.height()) / box.height());
    // The tighter side counts: 400 x 200 shown in a box of 100 x 100 gives 2, and factor 2 then
    // makes a framing of 100 x 100.
    const double now = std::min(shown.width() / box.width(), shown.height() / box.height());
    // For a picture smaller than the box largest is below 1; the lower limit follows it down, as
    // std::clamp needs ordered limits.
    const double scale = std::clamp(now / factor, std::min(1.0, largest), largest);
    const QPointF fraction(about.x() / box.width(), about.y() / box.height());
    const QPointF under(shown.left() + fraction.x() * shown.width(),
                        shown.top() + fraction.y() * shown.height());
    const QSizeF size(box.width() * scale, box.height() * scale);
    const QRectF zoomed(under - QPointF(fraction.x() * size.width(), fraction.y() * size.height()),
                        size);
    return KeptFraming(
        QRect(QPoint(int(std::lround(zoomed.left())), int(std::lround(zoomed.top()))),
              QSize(std::max(1, int(std::lround(size.width()))),
                    std::max(1, int(std::lround(size.height()))))),
        picture);
}

QRect PannedFraming(const QRect &framing, QSize picture, QSize box, QPointF by) {
    if (framing.isNull() || picture.isEmpty() || box.isEmpty())
        return framing;
    // Negative because a picture dragged right shows more of its left.
    const QPointF moved(-by.x() * framing.width() / box.width(),
                        -by.y() * framing.height() / box.height());
    return KeptFraming(framing.translated(int(std::lround(moved.x())), int(std::lround(moved.y()))),
                       picture);
}
