#pragma once

class QEvent;

// Whether a control shows its focus cue: only while it holds a focus that the keyboard brought
// (Tab, Shift+Tab, a shortcut), so a click, a programmatic focus or the window's first focus
// leaves no mark and a mouse user sees no change. A focus that leaves for another window or a
// popup and comes back keeps the cue it had.
class FocusCue {
public:
    // Feeds one event of the control; true when shown() changed.
    bool handle(const QEvent &event);
    bool shown() const { return focused && byKeyboard; }

private:
    bool focused = false;
    bool byKeyboard = false;
};
