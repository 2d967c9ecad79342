#include "runtime/fatal.h"

#include "runtime/exitroutine.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> boxShown{true};
std::atomic<void (*)(const QString &)> showBox{nullptr};
} // namespace

void SetFatalErrorBox(bool shown) {
    boxShown = shown;
}

void SetFatalErrorShower(void (*shower)(const QString &)) {
    showBox = shower;
}

void ReportFatalError(const QString &message) {
    std::fprintf(stderr, "chanyingfang: fatal error: %s\n", qUtf8Printable(message));
    // A second failure while the box of the first is up (the box's own allocations, say) shows
    // no second box: it goes straight on to the exit routine.
    static std::atomic_flag reporting = ATOMIC_FLAG_INIT;
    const bool first = !reporting.test_and_set();
    if (first && boxShown && QCoreApplication::instance()) {
        if (void (*shower)(const QString &) = showBox)
            shower(message);
    }
    RunExitRoutine();
    std::fflush(nullptr);
    // Static destructors and the toolkit's own teardown are skipped: the state is not trusted.
    std::_Exit(-1);
}

bool OnGuiThread() {
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || app->thread() == QThread::currentThread();
}

void ReportOutOfMemory() {
    ReportFatalError(QStringLiteral("内存不足，程序无法继续运行。"));
}

void InstallOutOfMemoryHandler() {
    std::set_new_handler([] {
        // A worker thread may not show the box: the failure travels to the GUI thread as
        // std::bad_alloc (RunInParallel reports it there).
        if (!OnGuiThread())
            throw std::bad_alloc();
        std::set_new_handler(nullptr); // a second failure while reporting aborts
        ReportOutOfMemory();
    });
}
