/*
 * Builds the guarded widget application and has fatal errors shown in a message box.
 */
#include "desktop/application.h"

#include "runtime/application.h"
#include "runtime/platformstart.h"

#include <QApplication>
#include <QMessageBox>

std::unique_ptr<QGuiApplication> MakeApplication(int &argc, char **argv) {
    PrepareForToolkit();
    // Lives until the function returns, so it spans the construction of the application.
    const PlatformStartGuard guard;
    auto app = std::make_unique<GuardedApplication<QApplication>>(argc, argv);
    SetFatalErrorShower([](const QString &message) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("铲影坊"), message, QMessageBox::Ok);
        box.exec();
    });
    return app;
}
