#include "pack/clickfocus.h"

#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

namespace {
// The control takes the click's focus itself and hands it on as it arrives, so the press may
// be kept by whoever else watches the control. Not a focus proxy: Qt would then also send Tab
// through the control to its target, out of the target's place in the Tab order.
class ClickFocus : public QObject {
public:
    ClickFocus(QWidget *control, QWidget *target) : QObject(control), target(target) {
        control->setFocusPolicy(Qt::ClickFocus);
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::FocusIn && target && target->isEnabled() &&
            static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
            target->setFocus(Qt::MouseFocusReason);
        return false;
    }

private:
    QPointer<QWidget> target;
};
} // namespace

void GiveClickFocusTo(QWidget *control, QWidget *target) {
    new ClickFocus(control, target);
}
