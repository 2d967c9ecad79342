#include "pack/choiceboxex.h"

#include "pack/focusring.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int StatesPerCheck = 3; // normal, hot, pressed
}

ChoiceboxEx::ChoiceboxEx(QWidget *parent) : QWidget(parent), focusColor(FocusRingColor) {
    caption.setFlags(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusPolicy(Qt::TabFocus);
}

void ChoiceboxEx::setText(const QString &text) {
    caption.setText(text);
    update();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void ChoiceboxEx::setChecked(bool on) {
    if (checked != on) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        checked = on;
        QAccessible::updateAccessibility(&event);
    }
    update();
}

void ChoiceboxEx::toggle() {
    setChecked(!checked);
    emit toggled(checked);
}

void ChoiceboxEx::setSkin(const Skin &newSkin) {
    skin = newSkin;
    update();
}

void ChoiceboxEx::setTextColor(const QColor &color) {
    caption.setColor(color);
    update();
}

void ChoiceboxEx::setFocusColor(const QColor &color) {
    focusColor = color;
    update();
}

bool ChoiceboxEx::event(QEvent *event) {
    if (clicks.take(*this, *event, [this] { toggle(); }))
        return true;
    return QWidget::event(event);
}

void ChoiceboxEx::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect box(0, (height() - BoxSize) / 2, BoxSize, BoxSize);
    skin.draw(painter, box, (checked ? StatesPerCheck : 0) + clicks.look());
    const QRect captionRect = rect().adjusted(CaptionLeft, 0, 0, 0);
    caption.draw(painter, captionRect);
    if (clicks.focusCueShown()) {
        // Round the caption as far as its text reaches, clear of the box.
        const int textWidth = QFontMetrics(caption.font()).horizontalAdvance(caption.text());
        const int left = CaptionLeft - 2;
        DrawFocusRing(painter, QRect(left, 0, std::min(width() - left, textWidth + 4), height()),
                      focusColor);
    }
}
