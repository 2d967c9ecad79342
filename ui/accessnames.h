#pragma once

class MainWindow;

// The names that assistive tools read where a control of the main window has no caption of its
// own: the canvas, the photo and its preview, the list's items, each edit box by the caption
// beside it; what tells the two 默认位置 buttons apart; the width and height boxes as numbers.
void NameMainWindowControls(MainWindow &window);
