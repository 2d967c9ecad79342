#include "app/startprogram.h"

#include "app/picturestore.h"
#include "runtime/exitroutine.h"
#include "runtime/fatal.h"
#include "runtime/runtime.h"
#include "ui/mainwindow.h"

#include <QGuiApplication>
#include <QIcon>

int StartProgram(int &argc, char **argv) {
    Runtime runtime(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app_icon.png")));
    InitPictureStore();
    RegisterExitRoutine(ReleasePictureStore);
    if (!OpenMainWindow() && QGuiApplication::topLevelWindows().isEmpty())
        ReportFatalError(QStringLiteral("无法打开主窗口。"));
    return runtime.exec();
}
