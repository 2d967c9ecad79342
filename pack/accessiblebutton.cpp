#include "pack/accessibleinterfaces.h"
#include "pack/buttonex.h"

namespace {
// A push button named by its caption, with a press action.
class AccessibleButton : public CaptionNamed<ButtonEx> {
public:
    explicit AccessibleButton(ButtonEx *button) : CaptionNamed(button, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = control()->look() == PointerState::Pressed;
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override {
        if (action != pressAction())
            return QAccessibleWidget::doAction(action);
        // Later, from the event loop: the click may open a modal dialog, which must not run
        // inside the assistive tool's call.
        QMetaObject::invokeMethod(control(), &ButtonEx::click, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &action) const override {
        if (action == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};
} // namespace

QAccessibleInterface *MakeAccessibleButton(ButtonEx *button) {
    return new AccessibleButton(button);
}
