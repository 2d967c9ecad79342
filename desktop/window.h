#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Shows a top-level window. A window that is open already is not shown a second time: restored
// when minimised, else brought to the front and activated. With an owner the window stays above
// it and is minimised and closed with it; without one it is a window of its own. With dialog
// mode off the call returns once the window is shown and disables no other window; with it on,
// the window is modal for the whole program and the call returns when it has closed. True when
// the window is open afterwards. A window whose close is pending is not revived by this: destroy
// it at once with UnloadWindow and load a new one.
bool LoadWindow(QWidget *window, QWidget *owner = nullptr, bool dialogMode = false);

// Marks the window as closing and destroys it, with its controls, from the event loop once the
// handler that asked has returned; no close event is raised. A second request before that is
// harmless. With immediate set the window is destroyed at once. As for any window, the program
// ends when the destroyed window was its last one.
void UnloadWindow(QWidget *window, bool immediate = false);

// True between UnloadWindow and the destruction it asked for.
bool IsWindowClosing(const QWidget *window);

// Places the window in the middle of the primary screen, by integer division, and within the
// screen's available area (less panels and docks): moved in as far as needed where it fits. A
// window too wide for it is put against its right edge, one too tall against its top, so that a
// skinned window's title strip and control buttons stay on the screen.
void CentreOnScreen(QWidget &window);

// Held around a modal loop (a file dialog, a message box): when the loop ends, the window that
// was active before it gets the activation back, so the keyboard goes on where it was. A window
// manager would do the same; on a desktop without one the keyboard would reach no window.
class ActivationReturn {
public:
    ActivationReturn();
    ~ActivationReturn();
    ActivationReturn(const ActivationReturn &) = delete;
    ActivationReturn &operator=(const ActivationReturn &) = delete;

private:
    QPointer<QObject> before; // a QWidget: this header names no widget class
};
