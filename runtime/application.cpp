#include "runtime/application.h"

#include "runtime/fatal.h"
#include "runtime/parallel.h"

#include <QApplication>

#include <new>

namespace {
class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc &) {
            // Reported here, after the handler's frames are gone: what they held is free again
            // for the box.
            ReportOutOfMemory();
        }
    }
};
} // namespace

std::unique_ptr<QApplication> MakeApplication(int &argc, char **argv) {
    // Memory may run out while the toolkit itself starts: the fatal path then, too.
    InstallOutOfMemoryHandler();
    FitThreadsToAddressSpace();
    return std::make_unique<Application>(argc, argv);
}
