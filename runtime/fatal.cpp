#include "runtime/fatal.h"

#include "runtime/exitroutine.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <new>

void ReportFatalError(const QString &message) {
    std::fprintf(stderr, "chanyingfang: fatal error: %s\n", qUtf8Printable(message));
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("铲影坊"), message, QMessageBox::Ok);
        box.exec();
    }
    RunExitRoutine();
    std::fflush(nullptr);
    // Static destructors and the toolkit's own teardown are skipped: the state is not trusted.
    std::_Exit(-1);
}

void InstallOutOfMemoryHandler() {
    std::set_new_handler([] {
        std::set_new_handler(nullptr); // a second failure while reporting aborts
        ReportFatalError(QStringLiteral("内存不足，程序无法继续运行。"));
    });
}
