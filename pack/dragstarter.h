#pragma once

#include <QPoint>

#include <functional>

class QWidget;

// Starts a drag out of control as file managers do: the left button pressed on it while
// applies() holds, then the pointer moved by the platform's drag distance with the button still
// down. start(grabbed) is called then, with the point of the control where the button went down;
// it runs the drag (QDrag::exec) itself. The press and the moves reach the control as before, so
// it may still take the press for something of its own (when applies() said no). Install after
// any filter of the control that keeps the press for itself: Qt asks the last one installed first.
void StartDragsFrom(QWidget *control, std::function<bool()> applies,
                    std::function<void(QPoint grabbed)> start);
