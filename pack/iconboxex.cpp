/*
 * Lays out, draws and scrolls a grid of picture cells and turns clicks and keys into
 * itemPressed(). Cell places are computed from the item's index, the column places and the scroll
 * position, and painting, hit testing and scrolling into view share that arithmetic. The scroll
 * bar owns the position, and each change of it repaints the list. A caller sets up the template
 * with IconListInsertElement, adds items and icons, then calls IconListRefresh, because adding an
 * item updates neither the scroll range nor the screen.
 */
#include "pack/iconboxex.h"

#include "pack/groupphotoex.h"
#include "pack/iconboxexscrollbar.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <climits>

namespace {
// From the start of one cell to the start of the next: 102 + 5 = 107 pixels.
constexpr int Pitch = IconboxEx::CellSize + IconboxEx::CellGap;
// One wheel notch scrolls one row.
constexpr int WheelNotch = 120;

const QColor HighlightPlate(255, 255, 255, 90);
const QColor HighlightBorder(58, 146, 210);
} // namespace

IconboxEx::IconboxEx(QWidget *parent) : QWidget(parent), scrollBar(new IconListScrollBar(this)) {
    setFocusPolicy(Qt::TabFocus);
    scrollBar->hide();
    connect(scrollBar, &IconListScrollBar::valueChanged, this, [this] { update(); });
    // Gives columnLeft at least one entry, which cellRect() and updateScrollRange() need because
    // they divide by its size.
    layoutColumns();
}

int IconboxEx::scrollPosition() const {
    return scrollBar->value();
}

QImage IconboxEx::icon(int item, int element) const {
    if (item < 1 || item > itemCount())
        return {};
    const QVector<QImage> &icons = items[item - 1].icons;
    return element >= 1 && element <= icons.size() ? icons[element - 1] : QImage();
}

QRect IconboxEx::cellRect(qsizetype index) const {
    const qsizetype columns = columnLeft.size();
    // With 4 columns, index 6 falls in row 1, column 2, so its top is at 107.
    const qsizetype row = index / columns;
    return QRect(columnLeft[index % columns], int(row * Pitch), CellSize, CellSize);
}

QRect IconboxEx::itemRect(int item) const {
    if (item < 1 || item > itemCount())
        return {};
    return cellRect(item - 1).translated(0, -scrollPosition());
}

void IconboxEx::layoutColumns() {
    // As many columns as fit with the gap between them; the spare width widens the gaps evenly.
    const int columns = std::max(1, (width() + CellGap) / Pitch);
    // A width of 440 fits 4 columns and leaves 440 - 408 - 15 = 17 spare pixels. The columns then
    // start at 0, 112, 225 and 338, and the last one ends exactly at the right edge.
    const int spare = std::max(0, width() - columns * CellSize - (columns - 1) * CellGap);
    columnLeft.resize(columns);
    for (int c = 0; c < columns; ++c)
        columnLeft[c] = c * Pitch + (columns > 1 ? spare * c / (columns - 1) : 0);
}

void IconboxEx::updateScrollRange() {
    const qsizetype columns = columnLeft.size();
    // Rounded up, so a part-filled last row counts: 9 items in 4 columns make 3 rows, 3 * 107 - 5
    // = 316 pixels high, with no gap after the last row.
    const qsizetype rows = (items.size() + columns - 1) / columns;
    const int contentHeight =
        rows > 0 ? int(std::min<qsizetype>(rows * Pitch - CellGap, INT_MAX)) : 0;
    scrollBar->setGeometry(width() - IconListScrollBar::BarWidth, 0, IconListScrollBar::BarWidth,
                           height());
    // Also pulls the position back when the content has become shorter than where the list was
    // scrolled to.
    scrollBar->setRange(contentHeight, height());
    scrollBar->setVisible(scrollBar->maximum() > 0);
    scrollBar->raise();
}

int IconboxEx::itemAt(QPoint point) const {
    const QPoint content = point + QPoint(0, scrollPosition());
    if (content.x() < 0 || content.y() < 0)
        return 0;
    const qsizetype row = content.y() / Pitch;
    // A point in the gap under a row belongs to no item: y = 105 is in row 0 but past its 102
    // pixels.
    if (content.y() - row * Pitch >= CellSize)
        return 0;
    for (qsizetype c = 0; c < columnLeft.size(); ++c) {
        const int left = columnLeft[c];
        if (content.x() >= left && content.x() < left + CellSize) {
            const qsizetype index = row * columnLeft.size() + c;
            // The last row may have empty places after the last item.
            return index < items.size() ? int(index + 1) : 0;
        }
    }
    return 0;
}

int IconboxEx::elementAt(int item, QPoint point) const {
    // itemRect() already allows for scrolling, so the point stays in widget coordinates.
    const QPoint inCell = point - itemRect(item).topLeft();
    // Later elements are drawn over earlier ones, so they are hit first.
    for (int e = elementCount(); e >= 1; --e) {
        if (elements[e - 1].rect.contains(inCell))
            return e;
    }
    return 0;
}

void IconboxEx::highlight(int item) {
    if (item != current) {
        // Both cells need a repaint, the old one to lose its highlight and the new one to gain it.
        // Item 0 has an empty rect, which repaints nothing.
        update(itemRect(current));
        current = item;
        update(itemRect(current));
        if (current != 0) {
            QAccessibleEvent chosen(this, hasFocus() ? QAccessible::Focus : QAccessible::Selection);
            // Accessible children count from 0, items from 1.
            chosen.setChild(current - 1);
            QAccessible::updateAccessibility(&chosen);
        }
    }
}

void IconboxEx::setCurrentItem(int item) {
    if (item < 0 || item > itemCount())
        return;
    highlight(item);
    if (current == 0)
        return;
    // Into view: the scroll bar keeps the position within its range.
    const QRect cell = itemRect(current);
    // Scrolls just far enough to show the cell. In a view 300 high, a cell with top 214 has its
    // bottom at 315, so the position grows by 315 - 300 + 1 = 16.
    if (cell.top() < 0)
        scrollBar->setValue(scrollPosition() + cell.top());
    else if (cell.bottom() >= height())
        scrollBar->setValue(scrollPosition() + cell.bottom() - height() + 1);
}

void IconboxEx::pressItem(int item) {
    if (item < 1 || item > itemCount())
        return;
    setCurrentItem(item);
    int picture = 0;
    // Stops at the first picture element; without one, 0 is sent.
    for (int e = 1; e <= elementCount() && picture == 0; ++e) {
        if (elements[e - 1].type == PictureElement)
            picture = e;
    }
    emit itemPressed(item, picture);
}

void IconboxEx::setItemNamePattern(const QString &pattern) {
    namePattern = pattern;
}

QString IconboxEx::itemName(int item) const {
    return namePattern.arg(item);
}

bool IconboxEx::event(QEvent *event) {
    // Fed from event() because focus gained and focus lost both pass through here; the event then
    // takes its normal course.
    cue.handle(*this, *event);
    return QWidget::event(event);
}

void IconboxEx::keyPressEvent(QKeyEvent *event) {
    // The keypad flag is left out of the test so that arrows and Enter on the numeric keypad work
    // too. Keys with any other modifier are left to the base class.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int count = itemCount();
    const int columns = columnCount();
    // With nothing highlighted, any move goes to the first item.
    const int from = current == 0 ? 1 : current;
    // A move that would leave the list stays put: with 10 items in 4 columns, Down from item 8
    // aims at 12 and remains on 8.
    const auto step = [&](int by) {
        const int target = from + by;
        return current == 0 || target < 1 || target > count ? from : target;
    };
    int to = from;
    switch (event->key()) {
    case Qt::Key_Left:
        to = step(-1);
        break;
    case Qt::Key_Right:
        to = step(1);
        break;
    case Qt::Key_Up:
        to = step(-columns);
        break;
    case Qt::Key_Down:
        to = step(columns);
        break;
    case Qt::Key_Home:
        to = 1;
        break;
    case Qt::Key_End:
        to = count;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current != 0)
            pressItem(current);
        // Taken even with nothing highlighted, so the key does not go on to the parent.
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (count > 0)
        setCurrentItem(to);
    event->accept();
}

void IconboxEx::mousePressEvent(QMouseEvent *event) {
    // Every press on the list is taken here, so none falls through to a window move.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const int item = itemAt(point);
    if (item == 0)
        return;
    highlight(item); // where it is: a click scrolls nothing
    emit itemPressed(item, elementAt(item, point));
}

void IconboxEx::wheelEvent(QWheelEvent *event) {
    // With nothing to scroll, the wheel is left to the parent.
    if (!scrollBar->isVisible()) {
        event->ignore();
        return;
    }
    const int pixels = event->pixelDelta().y();
    // Exact pixels are preferred where the device reports them. Otherwise an angle of 120 gives
    // 107 pixels, and 60 gives 53.
    const int step = pixels != 0 ? pixels : event->angleDelta().y() * Pitch / WheelNotch;
    scrollBar->setValue(scrollBar->value() - step);
}

void IconboxEx::resizeEvent(QResizeEvent *) {
    // Columns come first, since the scroll range counts rows by them.
    layoutColumns();
    updateScrollRange();
}

void IconboxEx::paintEvent(QPaintEvent *event) {
    if (items.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int offset = scrollPosition();
    const QRect dirty = event->rect();
    const qsizetype columns = columnLeft.size();
    // Only rows that touch the dirty area are visited. At offset 50, a dirty area from 0 to 299
    // covers content 50 to 349, which is rows 0 to 3.
    const qsizetype firstRow = std::max(0, dirty.top() + offset) / Pitch;
    const qsizetype lastRow = std::max(0, dirty.bottom() + offset) / Pitch;
    const qsizetype end = std::min(items.size(), (lastRow + 1) * columns);
    for (qsizetype index = firstRow * columns; index < end; ++index) {
        const QRect cell = cellRect(index).translated(0, -offset);
        if (!cell.intersects(dirty))
            continue;
        const bool chosen = index + 1 == current;
        if (chosen)
            painter.fillRect(cell, HighlightPlate);
        const QVector<QImage> &icons = items[index].icons;
        // An item's icons may be fewer than the template's elements, as the vector grows only when
        // an icon is set.
        for (qsizetype e = 0; e < icons.size() && e < elements.size(); ++e) {
            if (elements[e].type == PictureElement && !icons[e].isNull())
                painter.drawImage(elements[e].rect.translated(cell.topLeft()), icons[e]);
        }
        if (chosen) {
            painter.setPen(HighlightBorder);
            // A one-pixel outline reaches one pixel beyond the rect's width and height, so the
            // rect is shrunk to keep the border inside the cell.
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
}

int IconListInsertElement(IconboxEx &list, int type, const QRect &rect, int position) {
    const int count = list.elementCount();
    const int at = position >= 1 && position <= count ? position - 1 : count;
    list.elements.insert(at, IconboxEx::Element{type, rect});
    // Icons at or after the new place move up one, so each stays with its element: icons A, B with
    // an insert at the front become null, A, B. A shorter vector has nothing to move.
    for (IconboxEx::Item &item : list.items) {
        if (at < item.icons.size())
            item.icons.insert(at, QImage());
    }
    list.update();
    return at + 1;
}

int IconListInsertItem(IconboxEx &list) {
    // No relayout here: a cell's place follows from its number, and the scroll range is brought
    // up to date by IconListRefresh, once per load.
    list.items.push_back(IconboxEx::Item{});
    return list.itemCount();
}

void IconListSetIcon(IconboxEx &list, int item, int element, const GroupphotoEx &group, int handle,
                     bool noRedraw) {
    if (item < 1 || item > list.itemCount() || element < 1 || element > list.elementCount())
        return;
    QVector<QImage> &icons = list.items[item - 1].icons;
    if (icons.size() < element)
        icons.resize(element);
    // The item holds its own image value, so it keeps showing the picture after the group replaces
    // or releases it.
    icons[element - 1] = PictureGroupImage(group, handle);
    if (!noRedraw) {
        // An item scrolled out of view has nothing to repaint.
        const QRect dirty = list.itemRect(item) & list.rect();
        if (!dirty.isEmpty())
            list.update(dirty);
    }
}

void IconListDeleteAll(IconboxEx &list) {
    list.items = {};
    list.current = 0;
    list.scrollBar->setValue(0);
    // With no items the range drops to 0, which hides the scroll bar.
    list.updateScrollRange();
    list.update();
}

void IconListRefresh(IconboxEx &list) {
    // The columns must be current before the scroll range counts rows.
    list.layoutColumns();
    list.updateScrollRange();
    list.update();
}
