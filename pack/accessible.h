#pragma once

// Gives the pack's owner-drawn controls the roles, names, states and actions that assistive tools
// read from Qt's own controls: ButtonEx a push button, ChoiceboxEx a check box, IconboxEx a list
// of selectable items, LabelEx static text, PictureEx a graphic. EditboxEx keeps Qt's editable
// text, named by the label set as its buddy. Safe to call more than once.
void InstallAccessibleControls();
