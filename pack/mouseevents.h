#pragma once

#include <QEvent>

// Presses, releases, double clicks and moves: the events by which a control takes the mouse.
inline bool IsMouseButtonEvent(const QEvent &event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}
