#include "pack/choiceboxex.h"

#include <QMouseEvent>
#include <QPainter>

ChoiceboxEx::ChoiceboxEx(QWidget *parent) : QWidget(parent) {}

void ChoiceboxEx::setText(const QString &text)
{
    caption = text;
    update();
}

void ChoiceboxEx::setChecked(bool on)
{
    checked = on;
    update();
}

void ChoiceboxEx::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawRect(0, 1, 12, 12);
    painter.drawText(rect().adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
}

void ChoiceboxEx::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressed = true;
}

void ChoiceboxEx::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    pressed = false;
    if (rect().contains(event->position().toPoint()))
        setChecked(!checked);
}
