#pragma once

#include <QString>

// Reports a fatal error in a box, runs the exit routine and ends the process with exit code -1.
[[noreturn]] void ReportFatalError(const QString &message);

// Makes a failed allocation take the fatal path.
void InstallOutOfMemoryHandler();
