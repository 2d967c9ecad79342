#pragma once

#include <QSize>
#include <QString>

class WindowEx;

// The pixels the main window's skin stretches its background picture (MainBackgroundPath) to.
QSize MainBackgroundPixels(qreal ratio);

// The stored settings of the skin unit 窗口EX1 of each window.
void ApplyMainWindowSkin(WindowEx &skin);
void ApplyAboutWindowSkin(WindowEx &skin);
