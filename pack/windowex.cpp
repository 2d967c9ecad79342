#include "pack/windowex.h"

#include <QEvent>
#include <QPainter>

WindowEx::WindowEx(QWidget *parent) : QWidget(parent)
{
    if (parent) {
        coverParent();
        parent->installEventFilter(this);
    }
}

void WindowEx::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 128, 128));
}

bool WindowEx::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        coverParent();
    return QWidget::eventFilter(watched, event);
}

bool WindowEx::event(QEvent *event)
{
    // The stored rectangle is a placeholder: the unit always covers its whole window.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        coverParent();
    return QWidget::event(event);
}

void WindowEx::coverParent()
{
    if (parentWidget() && geometry() != parentWidget()->rect())
        setGeometry(parentWidget()->rect());
}
