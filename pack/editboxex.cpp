#include "pack/editboxex.h"

#include "paint/fonts.h"
#include "runtime/text.h"

#include <QAccessible>

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
enum FrameState { NormalFrame = 0, ActiveFrame = 1 };

bool isEscape(const QEvent &event) {
    return static_cast<const QKeyEvent &>(event).key() == Qt::Key_Escape;
}

enum class History { None, Undo, Redo };

// The undo and redo keys, whatever the platform's key bindings list.
History historyKey(const QKeyEvent &key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Z && modifiers == Qt::ControlModifier)
        return History::Undo;
    if ((key.key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) ||
        (key.key() == Qt::Key_Y && modifiers == Qt::ControlModifier))
        return History::Redo;
    return History::None;
}
} // namespace

EditboxEx::EditboxEx(QWidget *parent) : QLineEdit(parent) {
    setFrame(false);
    setFont(CaptionFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent); // the skin is the field
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    // Not textEdited: that one misses the changes made through setText, such as an assistive
    // tool's, which the avatar must follow as it follows typing.
    connect(this, &QLineEdit::textChanged, this, &EditboxEx::onTextChanged);
    centreLine();
}

void EditboxEx::onTextChanged() {
    if (isNumberBox()) {
        QAccessibleValueChangeEvent changed(this, number());
        QAccessible::updateAccessibility(&changed);
    }
    emit contentChanged();
}

void EditboxEx::setSkin(const Skin &newSkin) {
    skin = newSkin;
    update();
}

void EditboxEx::enterText(const QString &text) {
    if (text == this->text())
        emit contentChanged();
    else
        setText(text); // contentChanged() from textChanged
}

void EditboxEx::setNumberRange(int minimum, int maximum) {
    numberRange = std::pair(minimum, std::max(minimum, maximum));
}

int EditboxEx::number() const {
    return std::clamp(ToInteger(text()), minimumNumber(), maximumNumber());
}

// From the cursor's rectangle, which QLineEdit places with its scrolling and margins: the
// cursor's line lies 5 pixels into it.
QRect EditboxEx::characterRect(int offset) const {
    const QString shown = displayText();
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics(font());
    const QRect cursor = cursorRect();
    const int at = cursorPosition();
    const int x = cursor.left() + 5 + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(at));
    return QRect(x, cursor.top(), std::max(1, metrics.horizontalAdvance(shown.mid(offset, 1))),
                 metrics.height());
}

bool EditboxEx::event(QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto &key = static_cast<const QKeyEvent &>(*event);
        if (isEscape(key)) {
            event->ignore();
            return true;
        }
        // The box keeps an undo or redo key only while it has typing of its own to undo or
        // redo; otherwise the window's shortcut takes it.
        switch (historyKey(key)) {
        case History::Undo:
            event->setAccepted(isUndoAvailable());
            return true;
        case History::Redo:
            event->setAccepted(isRedoAvailable());
            return true;
        case History::None:
            break;
        }
    }
    return QLineEdit::event(event);
}

void EditboxEx::keyPressEvent(QKeyEvent *event) {
    if (isEscape(*event)) {
        event->ignore();
        return;
    }
    switch (historyKey(*event)) {
    case History::Undo:
        undo();
        return;
    case History::Redo:
        redo();
        return;
    case History::None:
        break;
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

void EditboxEx::resizeEvent(QResizeEvent *event) {
    QLineEdit::resizeEvent(event);
    centreLine();
}

void EditboxEx::changeEvent(QEvent *event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        centreLine();
}

// The CJK face's line is taller than a 16-pixel box. QLineEdit centres it by rounding the
// negative spare room towards zero, one pixel lower than the captions beside it are centred;
// a top text margin of -1 puts the line where QPainter's centring puts a caption's.
void EditboxEx::centreLine() {
    const int spare = height() - fontMetrics().height();
    const int lineEditTop = (spare + 1) / 2;
    const int captionTop = int(std::floor(spare / 2.0));
    const int top = std::min(0, captionTop - lineEditTop);
    if (textMargins().top() != top)
        setTextMargins(0, top, 0, 0);
}
