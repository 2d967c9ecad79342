#include "pack/labelex.h"

#include <QPainter>

LabelEx::LabelEx(QWidget *parent) : QWidget(parent) {}

void LabelEx::setText(const QString &text)
{
    content = text;
    update();
}

void LabelEx::setAlignment(Qt::Alignment a)
{
    alignment = a;
    update();
}

void LabelEx::setWordWrap(bool on)
{
    wordWrap = on;
    update();
}

void LabelEx::setTextColor(const QColor &color)
{
    textColor = color;
    update();
}

void LabelEx::setHalo(bool on)
{
    halo = on;
    update();
}

void LabelEx::setTextFont(const QFont &font)
{
    textFont = font;
    update();
}

void LabelEx::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(textFont);
    painter.setPen(textColor);
    painter.drawText(rect(), int(alignment) | (wordWrap ? Qt::TextWordWrap : 0), content);
}
