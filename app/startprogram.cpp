#include "app/startprogram.h"

#include "app/picturestore.h"
#include "runtime/exitroutine.h"
#include "runtime/runtime.h"
#include "ui/mainwindow.h"

#include <QGuiApplication>
#include <QIcon>

int StartProgram(int &argc, char **argv) {
    Runtime runtime(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app_icon.png")));
    InitPictureStore();
    RegisterExitRoutine(ReleasePictureStore);
    // A window that cannot be made fails by allocation, which takes the fatal path. Null here
    // means the window was closed during its created event: there is no loop to run then.
    if (!OpenMainWindow())
        return runtime.finish();
    return runtime.exec();
}
