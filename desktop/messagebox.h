#pragma once

#include <QString>

// The text with an OK button only, no icon and no owner, modal for every window of the program.
void ShowMessageBox(const QString &text, const QString &caption);
