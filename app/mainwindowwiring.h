#pragma once

class MainWindow;

// The main window ready to use, not yet shown: its controls with their looks and skin, the
// default pictures and dialog settings, every handled event bound to its operation, and its
// created event raised (the catalogue's default load). The program, the tests and the
// benchmarks all take their window from here. Null when the window was closed during its
// created event.
MainWindow *BuildMainWindow();

// BuildMainWindow, then the window shown and activated. Null as there.
MainWindow *OpenMainWindow();
