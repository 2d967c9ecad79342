#include "pack/accessibleinterfaces.h"
#include "pack/choiceboxex.h"

#include <QAccessibleWidget>

namespace {
// A check box named by its caption, with its checked state and a toggle action.
class AccessibleCheckBox : public QAccessibleWidget {
public:
    explicit AccessibleCheckBox(ChoiceboxEx *box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return box()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = box()->isChecked();
        s.pressed = box()->look() == PointerState::Pressed;
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override {
        if (action == toggleAction())
            box()->toggle();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override {
        if (action == toggleAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    ChoiceboxEx *box() const { return static_cast<ChoiceboxEx *>(widget()); }
};
} // namespace

QAccessibleInterface *MakeAccessibleCheckBox(ChoiceboxEx *box) {
    return new AccessibleCheckBox(box);
}
