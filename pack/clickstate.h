#pragma once

#include "pack/focuscue.h"
#include "pack/pointerstate.h"

#include <functional>

class QEvent;
class QWidget;

// What a clickable control (button, check box) shows and does, from the mouse and the keyboard
// alike: the pointer's looks and clicks (PointerState); Space on the focused control, pressed
// while held and a click when released, as on a push button, and on a push button Return and
// Enter the same; and the keyboard focus cue, shown in the hot look.
class ClickState {
public:
    enum class Keys {
        Space,         // a check box: Return and Enter go on to the window
        SpaceAndEnter, // a push button
    };

    explicit ClickState(Keys keys = Keys::Space) : keys(keys) {}

    struct Outcome {
        bool lookChanged = false;
        bool clicked = false;
        bool taken = false; // the control keeps the event (mouse buttons and moves, Space)
    };

    // The event as the control sees it: redrawn when its look changed; an event the control
    // keeps is accepted, onClick called last for a click (it may close the window), and true
    // returned, so that nothing passes through to what lies below.
    bool take(QWidget &control, QEvent &event, const std::function<void()> &onClick);
    PointerState::Look look() const;
    bool focusCueShown() const { return cue.shown(); }

private:
    Outcome handle(const QWidget &control, const QEvent &event);

    bool isClickKey(const QEvent &event) const;

    Keys keys;
    PointerState pointer;
    FocusCue cue;
    // The key whose press pressed the control, until it is released; 0 for none.
    int keyHeld = 0;
};
