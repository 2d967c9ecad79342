#pragma once

#include <QString>

// The directory of the program's executable, without a trailing separator.
QString RunDirectory();

// Recorded once at start-up; tests point it at a fixture folder.
void SetRunDirectory(const QString &directory);
