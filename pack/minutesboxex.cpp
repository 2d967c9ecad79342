#include "pack/minutesboxex.h"

#include <QPainter>

MinutesboxEx::MinutesboxEx(QWidget *parent) : QWidget(parent) {}

void MinutesboxEx::setText(const QString &text)
{
    title = text;
    update();
}

void MinutesboxEx::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::white);
    painter.drawRect(rect().adjusted(0, 8, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(8, 12, title);
}
