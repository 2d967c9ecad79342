/*
 * Presents a ChoiceboxEx to assistive tools as a check box: the caption base supplies its name,
 * while states and the toggle go straight to the live control, so nothing is cached here that
 * could fall out of step.
 */
#include "pack/accessibleinterfaces.h"
#include "pack/choiceboxex.h"

namespace {
// A check box named by its caption, with its checked state and a toggle action.
class AccessibleCheckBox : public CaptionNamed<ChoiceboxEx> {
public:
    explicit AccessibleCheckBox(ChoiceboxEx *box) : CaptionNamed(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = control()->isChecked();
        s.pressed = control()->look() == PointerState::Pressed;
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    // The toggle runs at once, inside the tool's call, unlike the button's queued click. Any other
    // action goes to QAccessibleWidget, whose names actionNames lists after this one.
    void doAction(const QString &action) override {
        if (action == toggleAction())
            control()->toggle();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override {
        if (action == toggleAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};
} // namespace

QAccessibleInterface *MakeAccessibleCheckBox(ChoiceboxEx *box) {
    return new AccessibleCheckBox(box);
}
