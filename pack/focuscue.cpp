#include "pack/focuscue.h"

#include <QFocusEvent>

namespace {
// The focus goes to another window or a popup and will come back to the same control.
bool isTemporary(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}
} // namespace

bool FocusCue::handle(const QEvent &event) {
    if (event.type() != QEvent::FocusIn && event.type() != QEvent::FocusOut)
        return false;
    const bool before = shown();
    const Qt::FocusReason reason = static_cast<const QFocusEvent &>(event).reason();
    if (event.type() == QEvent::FocusIn) {
        focused = true;
        if (!isTemporary(reason)) {
            byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                         reason == Qt::ShortcutFocusReason;
        }
    } else {
        focused = false;
        if (!isTemporary(reason))
            byKeyboard = false;
    }
    return shown() != before;
}
