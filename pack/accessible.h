#pragma once

// Gives the pack's owner-drawn controls the roles, names, states and actions that assistive tools
// read from Qt's own controls: ButtonEx a push button, ChoiceboxEx a check box, IconboxEx a list
// of selectable items, LabelEx static text, PictureEx a graphic, MinutesboxEx a grouping named by
// its title, EditboxEx editable text named by the label set as its buddy (a number box a spin
// button with its value), and a window that wears a WindowEx a frame named by its title. Safe to
// call more than once.
void InstallAccessibleControls();
