#pragma once

class MainWindow;

// The names that assistive tools read where a control of the main window has no caption of its
// own: the canvas, the list's items, and each edit box by the caption beside it.
void NameMainWindowControls(MainWindow &window);
