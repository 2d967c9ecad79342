#pragma once

#include "pack/focusring.h"

#include <QImage>
#include <QRect>
#include <QVector>
#include <QWidget>

class IconListScrollBar;
struct GroupphotoEx;

// Icon list: items laid out in fixed cells, row by row, each drawing the elements of one shared
// template. Scrolls vertically under a thin overlay scroll bar; has no background of its own.
// Items and template elements are numbered from 1. It takes the focus from the keyboard only,
// with a ring just outside it while the keyboard holds it there: the arrow keys move the
// highlight, Home and End jump to the first and last item, Space and Enter press the highlighted
// item as a click on its picture does.
class IconboxEx : public QWidget {
    Q_OBJECT
public:
    static constexpr int CellSize = 102;
    static constexpr int CellGap = 5;
    static constexpr int PictureElement = 1; // element type

    explicit IconboxEx(QWidget *parent = nullptr);

    int itemCount() const { return int(items.size()); }
    int elementCount() const { return int(elements.size()); }
    // The chosen item (highlighted), 0 for none.
    int currentItem() const { return current; }
    // The picture an item's element shows; null when it shows nothing.
    QImage icon(int item, int element) const;
    // Item's cell in widget coordinates at the present scroll position; empty for no such item.
    QRect itemRect(int item) const;
    int scrollPosition() const;
    // The item whose cell holds the point (widget coordinates), 0 where no item's cell is.
    int itemAt(QPoint point) const;
    int columnCount() const { return int(columnLeft.size()); }
    bool focusCueShown() const { return cue.shown(); }

    // Highlights an item (0 for none) and scrolls it into view; presses nothing.
    void setCurrentItem(int item);
    // A press on the item's picture without the mouse: it becomes the current item and
    // itemPressed() fires with the first picture element (0 without one).
    void pressItem(int item);
    // How an item is named to assistive tools: the pattern with %1 replaced by its number.
    void setItemNamePattern(const QString &pattern);
    QString itemName(int item) const;

    // Its operations are the free functions that follow the class.
    friend int IconListInsertElement(IconboxEx &list, int type, const QRect &rect, int position);
    friend int IconListInsertItem(IconboxEx &list);
    friend void IconListSetIcon(IconboxEx &list, int item, int element, const GroupphotoEx &group,
                                int handle, bool noRedraw);
    friend void IconListDeleteAll(IconboxEx &list);
    friend void IconListRefresh(IconboxEx &list);

signals:
    // The left button went down on item itemIndex; elementIndex is the template element under the
    // pointer (1 for the picture element) or 0 on the item's margin.
    void itemPressed(int itemIndex, int elementIndex);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Element {
        int type;
        QRect rect; // in the cell
    };
    struct Item {
        QVector<QImage> icons; // by element number - 1, grown when an icon is set
    };

    // Makes the item current and repaints the old and the new highlight.
    void highlight(int item);
    // Column places depend on the width only, so items can be added without any relayout.
    void layoutColumns();
    void updateScrollRange();
    QRect cellRect(qsizetype index) const; // index counts from 0, content coordinates
    int elementAt(int item, QPoint point) const;

    QVector<Element> elements;
    QVector<Item> items;
    QVector<int> columnLeft;
    int current = 0;
    IconListScrollBar *scrollBar = nullptr;
    QString namePattern = QStringLiteral("%1");
    RingedFocusCue cue;
};

// Adds an element to the template of every item, present and future; returns its number
// (position -1 or out of range appends).
int IconListInsertElement(IconboxEx &list, int type, const QRect &rect, int position = -1);
// Appends an item showing nothing; returns its number (the old item count plus 1).
int IconListInsertItem(IconboxEx &list);
// The item's element shows the group's picture with that handle; -1 or a handle the group does
// not hold shows nothing. Repaints that item unless noRedraw.
void IconListSetIcon(IconboxEx &list, int item, int element, const GroupphotoEx &group, int handle,
                     bool noRedraw = false);
// Removes every item, resets the scroll position and the current item; the template stays.
void IconListDeleteAll(IconboxEx &list);
// Lays the items out, shows the scroll bar only when they overflow, repaints.
void IconListRefresh(IconboxEx &list);
