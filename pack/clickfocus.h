#pragma once

class QWidget;

// A press of any mouse button on control gives target the keyboard focus, as a click on target
// itself would (no focus cue). For controls that lie over another and stand for it, such as the
// layers on a canvas; the control stays out of the Tab order.
void GiveClickFocusTo(QWidget *control, QWidget *target);
