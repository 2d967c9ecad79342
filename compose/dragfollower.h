#pragma once

#include <QPoint>
#include <Qt>

#include <functional>

class QWidget;

// The drag of a control by hand: a child control has no window-system move loop. From the
// press until the button that went down (the left one unless given) is released, `moved` is called
// with each place (in the control's parent, within the controls' limits) that keeps the point
// `grabbed` (in the control, where the button went down) under the pointer, anywhere in the parent
// and beyond; whoever places the control moves it there. When the button is released, `finished` is
// called with the place the control had at the press; not when the drag ends because the control
// was hidden.
void FollowPointer(QWidget *control, QPoint grabbed, std::function<void(QPoint to)> moved,
                   std::function<void(QPoint from)> finished = {},
                   Qt::MouseButton button = Qt::LeftButton);

// Calls `pressed` with the position of every left-button press on the control, which takes the
// press itself. For controls that have no press signal of their own.
void WatchLeftPress(QWidget *control, std::function<void(QPoint)> pressed);
