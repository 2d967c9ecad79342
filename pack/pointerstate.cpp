/*
 * Turns a control's events into a look and clicks: handle() updates three flags, look() derives
 * the look from them, and comparing it before and after gives lookChanged.
 */
#include "pack/pointerstate.h"

#include <QMouseEvent>
#include <QWidget>

PointerState::Outcome PointerState::handle(const QWidget &control, const QEvent &event) {
    const Look before = look();
    Outcome outcome;
    switch (event.type()) {
    case QEvent::Enter:
        hovered = true;
        break;
    case QEvent::Leave:
        hovered = false;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // the second press of a double click is a press too
        if (static_cast<const QMouseEvent &>(event).button() == Qt::LeftButton) {
            held = true;
            inside = true;
            hovered = true;
        }
        break;
    case QEvent::MouseMove:
        // Qt keeps sending moves to the pressed widget outside its rectangle, so inside can turn
        // false and true again.
        if (held)
            inside = control.rect().contains(
                static_cast<const QMouseEvent &>(event).position().toPoint());
        break;
    case QEvent::MouseButtonRelease: {
        const auto &mouse = static_cast<const QMouseEvent &>(event);
        if (mouse.button() == Qt::LeftButton && held) {
            held = false;
            outcome.clicked = control.rect().contains(mouse.position().toPoint());
            // Dragged out and released there: Normal before and after, so lookChanged stays false.
            hovered = outcome.clicked;
        }
        break;
    }
    case QEvent::Hide:
    case QEvent::EnabledChange:
        // With held dropped, a release arriving later is no click.
        hovered = held = inside = false;
        break;
    default:
        break;
    }
    outcome.lookChanged = look() != before;
    return outcome;
}

PointerState::Look PointerState::look() const {
    // While held, hovered is ignored, even if still true.
    if (held)
        return inside ? Pressed : Normal;
    return hovered ? Hot : Normal;
}
