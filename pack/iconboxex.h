#pragma once

#include <QImage>
#include <QRect>
#include <QVector>
#include <QWidget>

class IconListScrollBar;
struct GroupphotoEx;

// Icon list: items laid out in fixed cells, row by row, each drawing the elements of one shared
// template. Scrolls vertically under a thin overlay scroll bar; has no background of its own.
// Items and template elements are numbered from 1.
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

    // Column places depend on the width only, so items can be added without any relayout.
    void layoutColumns();
    void updateScrollRange();
    QRect cellRect(qsizetype index) const; // index counts from 0, content coordinates
    int itemAt(QPoint point) const;        // 0 where no item's cell is
    int elementAt(int item, QPoint point) const;

    QVector<Element> elements;
    QVector<Item> items;
    QVector<int> columnLeft;
    int current = 0;
    IconListScrollBar *scrollBar = nullptr;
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
