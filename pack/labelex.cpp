#include "pack/labelex.h"

#include <QPainter>

LabelEx::LabelEx(QWidget *parent) : QWidget(parent) {}

void LabelEx::setText(const QString &text)
{
    content = text;
    update();
}

void LabelEx::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, content);
}
