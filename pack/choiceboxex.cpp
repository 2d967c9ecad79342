#include "pack/choiceboxex.h"

#include "pack/mouseevents.h"

#include <QPainter>

namespace {
constexpr int StatesPerCheck = 3; // normal, hot, pressed
}

ChoiceboxEx::ChoiceboxEx(QWidget *parent) : QWidget(parent) {
    caption.setFlags(Qt::AlignLeft | Qt::AlignVCenter);
}

void ChoiceboxEx::setText(const QString &text) {
    caption.setText(text);
    update();
}

void ChoiceboxEx::setChecked(bool on) {
    checked = on;
    update();
}

void ChoiceboxEx::setSkin(const Skin &newSkin) {
    skin = newSkin;
    update();
}

void ChoiceboxEx::setTextColor(const QColor &color) {
    caption.setColor(color);
    update();
}

bool ChoiceboxEx::event(QEvent *event) {
    const PointerState::Outcome outcome = pointer.handle(*this, *event);
    if (outcome.lookChanged)
        update();
    if (IsMouseButtonEvent(*event)) {
        event->accept();
        if (outcome.clicked) {
            setChecked(!checked);
            emit toggled(checked);
        }
        return true;
    }
    return QWidget::event(event);
}

void ChoiceboxEx::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect box(0, (height() - BoxSize) / 2, BoxSize, BoxSize);
    skin.draw(painter, box, (checked ? StatesPerCheck : 0) + pointer.look());
    caption.draw(painter, rect().adjusted(CaptionLeft, 0, 0, 0));
}
