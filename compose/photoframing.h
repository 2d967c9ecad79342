#pragma once

#include <Qt>

class MainWindow;

// Framing the photo: which part of its picture the photo box (and the preview) shows, each way
// one step of the canvas history. The box keeps its size and place; a zoom keeps the box's
// proportions, so nothing is squashed.

// Ctrl and the wheel over the photo at x, y (in the photo): zooms about that point. Turns with
// the pointer held still are one step.
void ZoomFramingByWheel(MainWindow &window, int x, int y, int angleDelta);
// Ctrl+plus and Ctrl+minus on the canvas: zooms in or out a notch about the box's middle. A run
// of keys is one step.
void ZoomFramingByKey(MainWindow &window, int notches);
// Ctrl and an arrow on the canvas: the picture moves inside the box by one box pixel, ten with
// Shift. A run of keys is one step.
void PanFramingByKey(MainWindow &window, int dx, int dy, Qt::KeyboardModifiers modifiers);
// The middle button, or the left one with Ctrl, pressed on the photo at x, y: until it is let go
// the picture follows the pointer inside the box.
void BeginFramingDrag(MainWindow &window, int x, int y, Qt::MouseButton button);
// "显示整张照片": the whole picture stretched into the box again, as a new photo shows it.
void ShowWholePhoto(MainWindow &window);
