#pragma once

#include <sched.h>

// Keeps the process, and the threads it starts from now on, on the processor it runs on: Qt's
// smooth scaling of a large picture and the worker pool would otherwise spread over every core.
inline bool PinToOneCore() {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    return sched_setaffinity(0, sizeof one, &one) == 0;
}
