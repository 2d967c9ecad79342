#pragma once

#include <QString>

// Reports a fatal error in a box, runs the exit routine and ends the process with exit code -1.
[[noreturn]] void ReportFatalError(const QString &message);

// Makes a failed allocation take the fatal path on the GUI thread; on a worker thread it throws
// std::bad_alloc, for the GUI thread to report.
void InstallOutOfMemoryHandler();
[[noreturn]] void ReportOutOfMemory();
bool OnGuiThread();
