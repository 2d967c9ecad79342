#pragma once

#include "ui/mainwindow.h"

class ButtonEx;

#include <QKeySequence>

// The three save buttons in their order on the screen, the extension each appends (verbatim,
// capital G included) and the keys that save as it does, if any. The buttons, their keys and
// the canvas menu's save entries run the export from this one table.
struct ExportButton {
    ButtonEx *MainWindow::*button;
    const char *extension;
    QKeySequence::StandardKey keys = QKeySequence::UnknownKey;
};

inline constexpr ExportButton ExportButtons[] = {
    {&MainWindow::exportGifButton, ".Gif"},
    {&MainWindow::exportPngButton, ".png", QKeySequence::Save},
    {&MainWindow::exportJpgButton, ".jpg"},
};
