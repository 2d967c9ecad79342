#include "pack/accessibleinterfaces.h"
#include "pack/labelex.h"

namespace {
// Static text named by what it shows; the label of its buddy.
class AccessibleLabel : public CaptionNamed<LabelEx> {
public:
    explicit AccessibleLabel(LabelEx *label) : CaptionNamed(label, QAccessible::StaticText) {}

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        QWidget *buddy = control()->buddy();
        if ((match & QAccessible::Labelled) && buddy) {
            if (QAccessibleInterface *named = QAccessible::queryAccessibleInterface(buddy))
                found.append({named, QAccessible::Labelled});
        }
        return found;
    }
};
} // namespace

QAccessibleInterface *MakeAccessibleLabel(LabelEx *label) {
    return new AccessibleLabel(label);
}
