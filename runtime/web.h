#pragma once

#include <QString>

// Hands the address to the desktop to open in the user's web browser and returns at once,
// without looking at the result. An empty or malformed address opens nothing.
void OpenWebAddress(const QString &address = QString());
