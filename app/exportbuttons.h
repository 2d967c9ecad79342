#pragma once

#include "ui/mainwindow.h"

class ButtonEx;

// The three save buttons and the extension each appends (verbatim, capital G included). The
// buttons and the canvas menu's save entries run the export from this one table.
struct ExportButton {
    ButtonEx *MainWindow::*button;
    const char *extension;
};

inline constexpr ExportButton ExportButtons[] = {
    {&MainWindow::exportJpgButton, ".jpg"},
    {&MainWindow::exportPngButton, ".png"},
    {&MainWindow::exportGifButton, ".Gif"},
};
