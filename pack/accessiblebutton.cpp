#include "pack/accessibleinterfaces.h"
#include "pack/buttonex.h"

#include <QAccessibleWidget>

namespace {
// A push button named by its caption, with a press action.
class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(ButtonEx *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->look() == PointerState::Pressed;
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
        QMetaObject::invokeMethod(button(), &ButtonEx::click, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &action) const override {
        if (action == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    ButtonEx *button() const { return static_cast<ButtonEx *>(widget()); }
};
} // namespace

QAccessibleInterface *MakeAccessibleButton(ButtonEx *button) {
    return new AccessibleButton(button);
}
