/*
 * Paints a two-line frame with a title set into its top edge. The setters store text and colours
 * and ask for a repaint, and paintEvent works out the geometry afresh from the widget's size and
 * the title's font. Mouse button and move events end here instead of going to the parent.
 */
#include "pack/minutesboxex.h"

#include "pack/mouseevents.h"

#include <QPainter>

namespace {
// The gap the frame leaves on each side of the title.
constexpr int TitleGap = 2;
} // namespace

MinutesboxEx::MinutesboxEx(QWidget *parent) : QWidget(parent) {
    title.setFlags(Qt::AlignLeft | Qt::AlignVCenter);
}

void MinutesboxEx::setText(const QString &text) {
    title.setText(text);
    update();
}

void MinutesboxEx::setFrameColors(const QColor &outer, const QColor &inner) {
    outerLine = outer;
    innerLine = inner;
    update();
}

void MinutesboxEx::setTextColor(const QColor &color) {
    title.setColor(color);
    update();
}

bool MinutesboxEx::event(QEvent *event) {
    if (IsMouseButtonEvent(*event)) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void MinutesboxEx::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect titleBox(TitleLeft, 0, width() - 2 * TitleLeft, TitleHeight);
    // A title 40 wide opens a gap of 44, from x = 6 up to 49; without a title the gap is empty and
    // the top edge runs through.
    const int titleWidth =
        title.text().isEmpty()
            ? 0
            : QFontMetrics(title.font()).horizontalAdvance(title.text()) + 2 * TitleGap;
    // 17 / 2 gives 8, so the top edge runs through the middle row of the title's line.
    const int top = TitleHeight / 2;
    const QRect outer(0, top, width(), height() - top);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    painter.save();
    // Leave the frame out behind the title.
    painter.setClipRegion(QRegion(rect()) -
                          QRegion(TitleLeft - TitleGap, 0, titleWidth, TitleHeight));
    painter.setPen(outerLine);
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    painter.setPen(innerLine);
    painter.drawRect(inner.adjusted(0, 0, -1, -1));
    painter.restore();
    title.draw(painter, titleBox);
}
