#pragma once

class AboutWindow;

// Opens the single about window, or brings the open one to the front (restored when minimised).
// A window whose close is still pending is destroyed first and a new one is made, with its
// handled events bound to their operations.
void OpenAboutWindow();

// Asks the window to close once the click that asked has been handled.
void CloseAboutWindow(AboutWindow &window);
