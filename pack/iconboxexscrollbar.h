#pragma once

#include "pack/skin.h"

#include <QWidget>

// The icon list's thin overlay scroll bar (IconListScrollSkin): an arrow at each end, a thumb
// between them, drawn on nothing so the items show through. It holds the scroll position.
class IconListScrollBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int BarWidth = 10;
    static constexpr int ArrowHeight = 9;
    static constexpr int ArrowStep = 20;

    explicit IconListScrollBar(QWidget *parent = nullptr);

    // The scrolled content is contentHeight high and viewHeight of it is seen at a time.
    void setRange(int contentHeight, int viewHeight);
    int maximum() const { return max; }
    int value() const { return current; }
    // Clamped to 0..maximum(); emits valueChanged when the value changes.
    void setValue(int value);

signals:
    void valueChanged(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    enum class Part { None, Up, Down, Thumb, Above, Below };
    Part partAt(QPoint point) const;
    QRect trackRect() const;
    QRect thumbRect() const;
    int valueForThumbTop(int top) const;
    void setHot(Part part);

    Skin thumb;     // normal, hot
    Skin upArrow;   // normal, hot, pressed
    Skin downArrow; // normal, hot, pressed
    int max = 0;
    int page = 0;
    int current = 0;
    Part hot = Part::None;
    Part pressed = Part::None;
    int grabOffset = 0; // pointer's distance from the thumb's top while it is dragged
};
