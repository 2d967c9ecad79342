#pragma once

#include <QSize>
#include <QString>

class WindowEx;

// The main window's background picture and the pixels its skin stretches it to.
inline const QString MainBackgroundPath = QStringLiteral(":/skins/main_background.jpg");
QSize MainBackgroundPixels(qreal ratio);

// The stored settings of the skin unit 窗口EX1 of each window.
void ApplyMainWindowSkin(WindowEx &skin);
void ApplyAboutWindowSkin(WindowEx &skin);
