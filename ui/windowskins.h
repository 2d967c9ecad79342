#pragma once

class WindowEx;

// The stored settings of the skin unit 窗口EX1 of each window.
void ApplyMainWindowSkin(WindowEx &skin);
void ApplyAboutWindowSkin(WindowEx &skin);
