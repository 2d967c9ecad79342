#pragma once

class AboutWindow;

// Binds the window's handled events to their operations.
void WireAboutWindow(AboutWindow &window);
