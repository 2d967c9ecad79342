#include "pack/clickstate.h"

#include "pack/mouseevents.h"

#include <QKeyEvent>
#include <QWidget>

bool ClickState::isClickKey(const QEvent &event) const {
    const auto &key = static_cast<const QKeyEvent &>(event);
    if ((key.modifiers() & ~Qt::KeypadModifier) != 0)
        return false;
    switch (key.key()) {
    case Qt::Key_Space:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return keys == Keys::SpaceAndEnter;
    default:
        return false;
    }
}

bool ClickState::take(QWidget &control, QEvent &event, const std::function<void()> &onClick) {
    const Outcome outcome = handle(control, event);
    if (outcome.lookChanged)
        control.update();
    if (!outcome.taken)
        return false;
    event.accept();
    if (outcome.clicked)
        onClick();
    return true;
}

ClickState::Outcome ClickState::handle(const QWidget &control, const QEvent &event) {
    const PointerState::Look before = look();
    Outcome outcome;
    const PointerState::Outcome pointed = pointer.handle(control, event);
    outcome.clicked = pointed.clicked;
    outcome.taken = IsMouseButtonEvent(event);
    cue.handle(event);
    switch (event.type()) {
    case QEvent::KeyPress:
        if (isClickKey(event)) {
            // A held key repeats its press: the first one presses, the release clicks. A second
            // key pressed meanwhile is kept but clicks nothing.
            if (keyHeld == 0)
                keyHeld = static_cast<const QKeyEvent &>(event).key();
            outcome.taken = true;
        }
        break;
    case QEvent::KeyRelease:
        if (isClickKey(event)) {
            outcome.taken = true;
            const auto &key = static_cast<const QKeyEvent &>(event);
            if (key.key() == keyHeld && !key.isAutoRepeat()) {
                keyHeld = 0;
                outcome.clicked = true;
            }
        }
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        keyHeld = 0; // the key's release will not come here: no click
        break;
    default:
        break;
    }
    outcome.lookChanged = look() != before;
    return outcome;
}

PointerState::Look ClickState::look() const {
    if (keyHeld != 0)
        return PointerState::Pressed;
    const PointerState::Look pointed = pointer.look();
    if (pointed == PointerState::Normal && cue.shown())
        return PointerState::Hot;
    return pointed;
}
