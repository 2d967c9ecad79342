#pragma once

class MainWindow;

// Copy and paste on the main window: Ctrl+C copies the avatar and Ctrl+V pastes a driver photo
// wherever the focus is, except that an edit box keeps Ctrl+C while it has selected text and
// Ctrl+V while the clipboard holds text. A right-click on the canvas, the photo or the slogan
// opens a menu of copy, paste and the three saves as the buttons run them. Pictures dropped on
// the window become the driver photo; the avatar is dragged out from the canvas.
void WireClipboardAndDrops(MainWindow &window);
