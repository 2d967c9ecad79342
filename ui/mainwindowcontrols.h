#pragma once

#include <QPoint>
#include <QRect>

class MainWindow;

// Creates the 29 controls of the main window from its control table, each with its look.
void BuildMainWindowControls(MainWindow &window);
