#include "pack/editboxex.h"

#include "pack/fonts.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
enum FrameState { NormalFrame = 0, ActiveFrame = 1 };

bool isEscape(const QEvent &event) {
    return static_cast<const QKeyEvent &>(event).key() == Qt::Key_Escape;
}
} // namespace

EditboxEx::EditboxEx(QWidget *parent) : QLineEdit(parent) {
    setFrame(false);
    setFont(CaptionFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent); // the skin is the field
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    connect(this, &QLineEdit::textEdited, this, &EditboxEx::contentChanged);
}

void EditboxEx::setSkin(const Skin &newSkin) {
    skin = newSkin;
    update();
}

bool EditboxEx::event(QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride && isEscape(*event)) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void EditboxEx::keyPressEvent(QKeyEvent *event) {
    if (isEscape(*event)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditboxEx::paintEvent(QPaintEvent *event) {
    {
        QPainter painter(this);
        skin.draw(painter, rect(), hasFocus() ? ActiveFrame : NormalFrame);
    }
    QLineEdit::paintEvent(event);
}
