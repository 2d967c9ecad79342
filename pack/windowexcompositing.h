#pragma once

#include <optional>

class QWidget;

// Whether the window system blends the translucent pixels of a window over what lies behind it.
// On X11 that takes a compositing manager, the owner of the screen's _NET_WM_CM_S<n> selection;
// without one the server shows a translucent window's raw pixels, near-black where they are
// faint. Other window systems, and a window not created yet, count as blending.
bool DesktopCompositesWindows(const QWidget &window);

// Fixes the answer (tests, tools); std::nullopt asks the window system again.
void SetDesktopCompositingOverride(std::optional<bool> composites);
