#include "app/startprogram.h"

#include "app/mainwindowwiring.h"
#include "app/openwith.h"
#include "app/picturestore.h"
#include "desktop/application.h"
#include "runtime/exitroutine.h"
#include "runtime/runtime.h"
#include "ui/programicon.h"

#include <QGuiApplication>

int StartProgram(int &argc, char **argv, const QString &photo) {
    Runtime runtime(MakeApplication(argc, argv));
    // Decoded on the worker pool while the window is built.
    ProgramIconAhead appIcon;
    InitPictureStore();
    RegisterExitRoutine(ReleasePictureStore);
    // A window that cannot be made fails by allocation, which takes the fatal path. Null here
    // means the window was closed during its created event: there is no loop to run then.
    MainWindow *window = OpenMainWindow();
    if (!window)
        return runtime.finish();
    if (!photo.isEmpty())
        OpenPhotoArgument(*window, photo);
    // Set once the window is up; it reaches every window.
    QGuiApplication::setWindowIcon(appIcon.take());
    return runtime.exec();
}
