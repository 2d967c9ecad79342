#pragma once

#include "pack/focuscue.h"
#include "pack/pointerstate.h"

class QEvent;
class QWidget;

// What a clickable control (button, check box) shows and does, from the mouse and the keyboard
// alike: the pointer's looks and clicks (PointerState); Space on the focused control, pressed
// while held and a click when released, as on a push button; and the keyboard focus cue, shown
// in the hot look.
class ClickState {
public:
    struct Outcome {
        bool lookChanged = false;
        bool clicked = false;
        bool taken = false; // the control keeps the event (mouse buttons and moves, Space)
    };

    Outcome handle(const QWidget &control, const QEvent &event);
    PointerState::Look look() const;
    bool focusCueShown() const { return cue.shown(); }

private:
    PointerState pointer;
    FocusCue cue;
    bool spaceHeld = false;
};
