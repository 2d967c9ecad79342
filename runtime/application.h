#pragma once

#include <memory>

class QApplication;

// The toolkit's application object with one addition: an allocation that fails in an event
// handler, and that the handler does not refuse itself, takes the fatal path (box, exit routine,
// exit status 255). The toolkit cannot carry an exception through its event loop: unhandled, it
// would end the process with SIGABRT, skipping both. When no platform can start, one line says
// so and the process ends with exit status 1 (runtime/platformstart.h).
std::unique_ptr<QApplication> MakeApplication(int &argc, char **argv);
