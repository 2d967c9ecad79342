#pragma once

class MainWindow;

// Binds each handled event of the main window's controls to its operation.
void WireMainWindow(MainWindow &window);
