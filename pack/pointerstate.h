#pragma once

class QEvent;
class QWidget;

// The pointer's state over a clickable control (button, check box). Hot while the pointer is over
// it; pressed while the left button, pressed on it, is held with the pointer over it. A click is
// the release of that button over the control: pressing, leaving and releasing outside is none.
class PointerState {
public:
    enum Look { Normal = 0, Hot = 1, Pressed = 2 };

    struct Outcome {
        bool lookChanged = false;
        bool clicked = false;
    };

    // Feeds one event of the control; the control decides whether to accept it.
    Outcome handle(const QWidget &control, const QEvent &event);
    Look look() const;

private:
    bool hovered = false;
    bool held = false;
    bool inside = false;
};
