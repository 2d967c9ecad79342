#include "pack/clickstate.h"

#include "pack/mouseevents.h"

#include <QKeyEvent>
#include <QWidget>

namespace {
bool isPlainSpace(const QEvent &event) {
    const auto &key = static_cast<const QKeyEvent &>(event);
    return key.key() == Qt::Key_Space && (key.modifiers() & ~Qt::KeypadModifier) == 0;
}
} // namespace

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
        if (isPlainSpace(event)) {
            // A held key repeats its press: the first one presses, the release clicks.
            spaceHeld = true;
            outcome.taken = true;
        }
        break;
    case QEvent::KeyRelease:
        if (isPlainSpace(event)) {
            outcome.taken = true;
            const auto &key = static_cast<const QKeyEvent &>(event);
            if (spaceHeld && !key.isAutoRepeat()) {
                spaceHeld = false;
                outcome.clicked = true;
            }
        }
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        spaceHeld = false; // the key's release will not come here: no click
        break;
    default:
        break;
    }
    outcome.lookChanged = look() != before;
    return outcome;
}

PointerState::Look ClickState::look() const {
    if (spaceHeld)
        return PointerState::Pressed;
    const PointerState::Look pointed = pointer.look();
    if (pointed == PointerState::Normal && cue.shown())
        return PointerState::Hot;
    return pointed;
}
