#include "pack/buttonex.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

ButtonEx::ButtonEx(QWidget *parent) : QWidget(parent) {
    // Reached by Tab; a click leaves the focus where it was, as it always did.
    setFocusPolicy(Qt::TabFocus);
}

void ButtonEx::setText(const QString &text) {
    caption.setText(text);
    update();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void ButtonEx::setSkin(const Skin &newSkin) {
    skin = newSkin;
    update();
}

void ButtonEx::setTextColor(const QColor &color) {
    caption.setColor(color);
    update();
}

void ButtonEx::setCaptionBaseline(std::optional<qreal> pixelsFromTop) {
    caption.setBaseline(pixelsFromTop);
    update();
}

bool ButtonEx::event(QEvent *event) {
    if (clicks.take(*this, *event, [this] { emit clicked(); }))
        return true;
    return QWidget::event(event);
}

void ButtonEx::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // A skin with fewer states shows its last one.
    const int state = std::min<int>(clicks.look(), skin.stateCount() - 1);
    skin.draw(painter, rect(), state);
    caption.draw(painter, rect());
}
