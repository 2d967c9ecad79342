#pragma once

#include <QString>

class AboutWindow;

// Creates the window's controls from its table, the skin unit first, each with its look.
void BuildAboutWindowControls(AboutWindow &window);

// The seven lines of the information text, each ended by CR LF.
QString AboutText();
