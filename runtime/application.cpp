#include "runtime/application.h"

#include "runtime/fatal.h"
#include "runtime/platformstart.h"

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
    const PlatformStartGuard guard;
    return std::make_unique<Application>(argc, argv);
}
