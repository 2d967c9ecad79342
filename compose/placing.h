#pragma once

#include <QSize>
#include <Qt>

class MainWindow;

// Placing by the keyboard and the wheel, each change a step of the canvas history.

// An arrow key while the canvas has the focus: the photo moves while 选择框EX1 is checked, the
// slogan while 选择框EX2 is, by one pixel, or ten with Shift. A run of keys is one step.
void MoveLayersByKey(MainWindow &window, int dx, int dy, Qt::KeyboardModifiers modifiers);

// The photo's size after the wheel turned by angleDelta (120 a notch, positive to enlarge):
// about 10 % a notch on each side, so its proportions keep, and at least one pixel a side;
// never below 1 x 1. A side of 0 stays 0.
QSize WheelScaledSize(QSize size, int angleDelta);

// The wheel over the photo at x, y (in the photo): it is scaled about that point, its new size
// written into 驾驶员宽 and 驾驶员高 as if typed. Turns with the pointer held still are one step.
void ScaleDriverByWheel(MainWindow &window, int x, int y, int angleDelta);

// A double click on the photo: its height follows its picture's proportions at the current
// width, written into 驾驶员高 as if typed. Nothing without a picture.
void FitDriverHeight(MainWindow &window);
