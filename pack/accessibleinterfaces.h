#pragma once

#include <QAccessibleWidget>
#include <QWidget>

class ButtonEx;
class ChoiceboxEx;
class EditboxEx;
class IconboxEx;
class LabelEx;
class MinutesboxEx;

// The interfaces that InstallAccessibleControls hands to Qt, one file each.
QAccessibleInterface *MakeAccessibleButton(ButtonEx *button);
QAccessibleInterface *MakeAccessibleCheckBox(ChoiceboxEx *box);
QAccessibleInterface *MakeAccessibleEditbox(EditboxEx *edit);
QAccessibleInterface *MakeAccessibleIconList(IconboxEx *list);
QAccessibleInterface *MakeAccessibleLabel(LabelEx *label);

// A control's interface named by the caption it shows, unless it was given a name.
template <class Control> class CaptionNamed : public QAccessibleWidget {
public:
    CaptionNamed(Control *control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return control()->text();
        return QAccessibleWidget::text(t);
    }

protected:
    Control *control() const { return static_cast<Control *>(widget()); }
};
