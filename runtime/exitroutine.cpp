/*
 * Holds one routine and runs it at most once.
 */
#include "runtime/exitroutine.h"

namespace {
ExitRoutine registered = nullptr;
bool ran = false;
} // namespace

void RegisterExitRoutine(ExitRoutine routine) {
    registered = routine;
}

void RunExitRoutine() {
    if (ran || !registered)
        return;
    // Set before the call, so a routine that leads back here is not started again.
    ran = true;
    registered();
}
