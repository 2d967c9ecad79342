#pragma once

#include "ui/controltable.h"
#include "ui/mainwindow.h"

// Creates the 29 controls of the main window from its control table.
void BuildMainWindowControls(MainWindow &window);
