#pragma once

#include <QImage>
#include <QVector>
#include <QWidget>

// Icon list: items laid out in cells, each drawing the elements of one shared template.
class IconboxEx : public QWidget {
    Q_OBJECT
public:
    explicit IconboxEx(QWidget *parent = nullptr);

    int itemCount() const { return int(items.size()); }

signals:
    // The left button went down on item itemIndex; elementIndex is the template element under the
    // pointer (1 for the picture element) or 0 on the item's margin.
    void itemPressed(int itemIndex, int elementIndex);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Item {
        QImage icon;
    };
    QVector<Item> items;
};
