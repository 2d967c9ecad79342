#pragma once

using ExitRoutine = void (*)();

// The one routine that runs when the program ends, after the message loop and before the toolkit
// is torn down, whichever way the program ends.
void RegisterExitRoutine(ExitRoutine routine);

// Runs the registered routine; later calls do nothing, so it runs exactly once.
void RunExitRoutine();
