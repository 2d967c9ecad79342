#include "pack/buttonex.h"

#include <QMouseEvent>
#include <QPainter>

ButtonEx::ButtonEx(QWidget *parent) : QWidget(parent) {}

void ButtonEx::setText(const QString &text)
{
    caption = text;
    update();
}

void ButtonEx::setSkin(const Skin &newSkin)
{
    skin = newSkin;
    update();
}

void ButtonEx::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignCenter, caption);
}

void ButtonEx::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressed = true;
}

void ButtonEx::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    pressed = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
