#pragma once

#include <QString>

// Reports a fatal error on standard error and, where a shower is set (the windows' box), to the
// user; runs the exit routine and ends the process with exit code -1. Where nobody can answer a
// box (no window on any screen), the line on standard error alone reports it:
// SetFatalErrorBox(false).
[[noreturn]] void ReportFatalError(const QString &message);
void SetFatalErrorBox(bool shown);
void SetFatalErrorShower(void (*shower)(const QString &message));

// Makes a failed allocation take the fatal path on the GUI thread; on a worker thread it throws
// std::bad_alloc, for the GUI thread to report.
void InstallOutOfMemoryHandler();
[[noreturn]] void ReportOutOfMemory();
bool OnGuiThread();
