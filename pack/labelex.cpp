/*
 * Keeps a text and its looks in one caption object and paints that over the widget's whole
 * rectangle. The setters change the caption and then ask for a repaint. Alignment and word wrap
 * share the caption's single flags value, so each changes only its own bits. A buddy control gets
 * the text as its accessible name, when it is set and again when the text changes.
 */
#include "pack/labelex.h"

#include "pack/mouseevents.h"

#include <QAccessible>
#include <QPainter>

namespace {
constexpr int AlignmentFlags = int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
}

LabelEx::LabelEx(QWidget *parent) : QWidget(parent) {
    caption.setFlags(Qt::AlignCenter | Qt::TextWordWrap);
}

void LabelEx::setText(const QString &text) {
    caption.setText(text);
    update();
    // The guarded pointer turns null when the buddy is destroyed, so the label may outlive it.
    if (named)
        named->setAccessibleName(text);
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void LabelEx::setBuddy(QWidget *control) {
    named = control;
    if (named)
        named->setAccessibleName(text());
}

void LabelEx::setAlignment(Qt::Alignment a) {
    caption.setFlags((caption.flags() & ~AlignmentFlags) | (int(a) & AlignmentFlags));
    update();
}

Qt::Alignment LabelEx::alignment() const {
    return Qt::Alignment(caption.flags() & AlignmentFlags);
}

void LabelEx::setWordWrap(bool on) {
    setFlag(Qt::TextWordWrap, on);
}

bool LabelEx::wordWrap() const {
    return caption.flags() & Qt::TextWordWrap;
}

void LabelEx::setTextColor(const QColor &color) {
    caption.setColor(color);
    update();
}

void LabelEx::setHalo(bool on) {
    caption.setHalo(on);
    update();
}

void LabelEx::setTextFont(const QFont &font) {
    caption.setFont(font);
    update();
}

void LabelEx::setFlag(int flag, bool on) {
    caption.setFlags(on ? caption.flags() | flag : caption.flags() & ~flag);
    update();
}

bool LabelEx::event(QEvent *event) {
    if (IsMouseButtonEvent(*event)) {
        // An accepted mouse event is not passed on to the parent widget.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void LabelEx::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    caption.draw(painter, rect());
}
