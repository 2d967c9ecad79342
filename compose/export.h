#pragma once

#include <QString>

class MainWindow;

// An export button: asks for a name, captures the canvas and writes it under the name plus the
// extension (".jpg", ".png" or ".Gif") in the format the extension names.
void ExportAvatar(MainWindow &window, const QString &extension);
