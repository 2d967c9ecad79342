#pragma once

class MainWindow;

// Gives the main window's controls their skins, colours, fonts and alignments, once the control
// table has built them. Each skin is decoded once here and shared by the controls that wear it.
void ApplyMainWindowLooks(MainWindow &window);
