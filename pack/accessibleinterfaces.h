#pragma once

class ButtonEx;
class ChoiceboxEx;
class IconboxEx;
class LabelEx;
class QAccessibleInterface;

// The interfaces that InstallAccessibleControls hands to Qt, one file each.
QAccessibleInterface *MakeAccessibleButton(ButtonEx *button);
QAccessibleInterface *MakeAccessibleCheckBox(ChoiceboxEx *box);
QAccessibleInterface *MakeAccessibleIconList(IconboxEx *list);
QAccessibleInterface *MakeAccessibleLabel(LabelEx *label);
