#pragma once

#include <QString>

class MainWindow;

inline const QString DefaultExcavatorPath = QStringLiteral(":/pictures/default_excavator.jpg");
inline const QString DefaultDriverPath = QStringLiteral(":/pictures/default_driver.jpg");

// The canvas, the photo, the preview and the two file dialogs as the window starts: the default
// excavator fitted into the canvas, the default driver stretched into the photo and the preview,
// the open and save dialogs' kinds, filters and remembered folders, and the slogan label's press
// hooked to its drag.
// A default picture missing from the resources leaves its box empty.
void SetDefaultLayers(MainWindow &window);
