#include "pack/accessibleinterfaces.h"
#include "pack/labelex.h"

#include <QAccessibleWidget>

namespace {
// Static text named by what it shows; the label of its buddy.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(LabelEx *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy()) {
            if (QAccessibleInterface *buddy =
                    QAccessible::queryAccessibleInterface(label()->buddy()))
                found.append({buddy, QAccessible::Labelled});
        }
        return found;
    }

private:
    LabelEx *label() const { return static_cast<LabelEx *>(widget()); }
};
} // namespace

QAccessibleInterface *MakeAccessibleLabel(LabelEx *label) {
    return new AccessibleLabel(label);
}
