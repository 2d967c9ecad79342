#pragma once

#include "runtime/fatal.h"
#include "runtime/parallel.h"

#include <QGuiApplication>

#include <memory>
#include <new>

// The toolkit's application object with one addition: an allocation that fails in an event
// handler, and that the handler does not refuse itself, takes the fatal path (message, exit
// routine, exit status 255). The toolkit cannot carry an exception through its event loop:
// unhandled, it would end the process with SIGABRT, skipping both. App is QGuiApplication for a
// program without widgets, QApplication (desktop/application.h) for the windows.
template <class App> class GuardedApplication : public App {
public:
    using App::App;

    bool notify(QObject *receiver, QEvent *event) override {
        try {
            return App::notify(receiver, event);
        } catch (const std::bad_alloc &) {
            // Reported here, after the handler's frames are gone: what they held is free again
            // for the report.
            ReportOutOfMemory();
        }
    }
};

// What comes before the application object is made: memory may run out while the toolkit
// itself starts, which takes the fatal path then too, and the threads are sized to any limit on
// the address space (FitThreadsToAddressSpace).
inline void PrepareForToolkit() {
    InstallOutOfMemoryHandler();
    FitThreadsToAddressSpace();
}

// For a program that draws without widgets, such as the renderer.
inline std::unique_ptr<QGuiApplication> MakeGuiApplication(int &argc, char **argv) {
    PrepareForToolkit();
    return std::make_unique<GuardedApplication<QGuiApplication>>(argc, argv);
}
