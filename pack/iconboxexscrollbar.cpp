/*
 * Maps a scroll position between 0 and max to a thumb on a track between two arrow buttons, and
 * back again. Presses and drags all go through setValue(), which clamps the value and emits
 * valueChanged() only when it really changes. The part pressed and the part under the pointer are
 * remembered between mouse events, and painting chooses its images from them.
 */
#include "pack/iconboxexscrollbar.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int MinThumbLength = 20;
// The thumb pill keeps its rounded ends; only its middle stretches.
constexpr QMargins ThumbBands(0, 5, 0, 5);

QStringList arrowImages(const QString &direction) {
    const QString stem = QStringLiteral(":/skins/scroll_") + direction;
    // This order sets the state numbers used in paintEvent(): 0 normal, 1 hot, 2 pressed.
    return {stem + QStringLiteral("_normal.png"), stem + QStringLiteral("_hot.png"),
            stem + QStringLiteral("_pressed.png")};
}
} // namespace

IconListScrollBar::IconListScrollBar(QWidget *parent)
    : QWidget(parent), thumb({QStringLiteral(":/skins/scroll_thumb_normal.png"),
                              QStringLiteral(":/skins/scroll_thumb_hot.png")},
                             ThumbBands),
      upArrow(arrowImages(QStringLiteral("up")), {}),
      downArrow(arrowImages(QStringLiteral("down")), {}) {
    // Without tracking, moves would arrive only while a button is down, and no part would light up
    // under the pointer.
    setMouseTracking(true);
}

void IconListScrollBar::setRange(int contentHeight, int viewHeight) {
    page = std::max(0, viewHeight);
    max = std::max(0, contentHeight - page);
    // Fits the old position into the new range, and tells listeners if it had to move.
    setValue(current);
    // The thumb's size may change although the value did not, and setValue() then repaints
    // nothing.
    update();
}

void IconListScrollBar::setValue(int value) {
    value = std::clamp(value, 0, max);
    if (value == current)
        return;
    current = value;
    update();
    emit valueChanged(current);
}

QRect IconListScrollBar::trackRect() const {
    return QRect(0, ArrowHeight, width(), std::max(0, height() - 2 * ArrowHeight));
}

QRect IconListScrollBar::thumbRect() const {
    const QRect track = trackRect();
    const int total = max + page;
    if (total <= 0 || track.height() <= 0)
        return {};
    // On a track of 200 with page 300 and max 700, the thumb is 200 * 300 / 1000 = 60 long and
    // travels 140; at position 350 its top is 70 down the track. The lower bound shrinks with a
    // short track, as clamp needs it no greater than the upper one. The 64-bit products avoid
    // overflow with long content.
    const int length = std::clamp(int(qint64(track.height()) * page / total),
                                  std::min(MinThumbLength, track.height()), track.height());
    const int travel = track.height() - length;
    const int top = max > 0 ? int(qint64(travel) * current / max) : 0;
    return QRect(track.left(), track.top() + top, track.width(), length);
}

int IconListScrollBar::valueForThumbTop(int top) const {
    const QRect track = trackRect();
    const int travel = track.height() - thumbRect().height();
    // The thumb fills the track, so there is no travel to divide by.
    if (travel <= 0)
        return 0;
    // The reverse of thumbRect(): 70 pixels down a travel of 140 with max 700 gives 350. A top
    // beyond the track gives a value out of range, which setValue() clamps.
    return int(qint64(top - track.top()) * max / travel);
}

IconListScrollBar::Part IconListScrollBar::partAt(QPoint point) const {
    if (!rect().contains(point))
        return Part::None;
    if (point.y() < ArrowHeight)
        return Part::Up;
    if (point.y() >= height() - ArrowHeight)
        return Part::Down;
    const QRect handle = thumbRect();
    if (handle.contains(point))
        return Part::Thumb;
    return point.y() < handle.top() ? Part::Above : Part::Below;
}

void IconListScrollBar::setHot(Part part) {
    if (hot == part)
        return;
    hot = part;
    update();
}

void IconListScrollBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const auto arrowState = [this](Part part) {
        // While one part is held, no other part shows as hot.
        return pressed == part ? 2 : (hot == part && pressed == Part::None ? 1 : 0);
    };
    upArrow.draw(painter, QRect(0, 0, width(), ArrowHeight), arrowState(Part::Up));
    downArrow.draw(painter, QRect(0, height() - ArrowHeight, width(), ArrowHeight),
                   arrowState(Part::Down));
    const bool thumbHot = pressed == Part::Thumb || (hot == Part::Thumb && pressed == Part::None);
    thumb.draw(painter, thumbRect(), thumbHot ? 1 : 0);
}

void IconListScrollBar::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    pressed = partAt(point);
    switch (pressed) {
    case Part::Up:
        setValue(current - ArrowStep);
        break;
    case Part::Down:
        setValue(current + ArrowStep);
        break;
    case Part::Above:
        setValue(current - page);
        break;
    case Part::Below:
        setValue(current + page);
        break;
    case Part::Thumb:
        // Remembers where on the thumb it was taken, so the thumb does not jump to the pointer
        // when the drag begins.
        grabOffset = point.y() - thumbRect().top();
        break;
    case Part::None:
        break;
    }
    update();
}

void IconListScrollBar::mouseMoveEvent(QMouseEvent *event) {
    const QPoint point = event->position().toPoint();
    if (pressed == Part::Thumb)
        setValue(valueForThumbTop(point.y() - grabOffset));
    setHot(partAt(point));
}

void IconListScrollBar::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Cleared whatever part the pointer is over, which ends a drag.
    pressed = Part::None;
    setHot(partAt(event->position().toPoint()));
    // Needed even if the hot part is unchanged, since setHot() then returns without repainting and
    // the pressed image would stay.
    update();
}

void IconListScrollBar::leaveEvent(QEvent *) {
    setHot(Part::None);
}
