#include "runtime/runtime.h"

#include "runtime/exitroutine.h"
#include "runtime/fatal.h"
#include "runtime/rundirectory.h"

#include <QDir>

Runtime::Runtime(int &argc, char **argv) : app(argc, argv)
{
    InstallOutOfMemoryHandler();
    SetRunDirectory(QCoreApplication::applicationDirPath());
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // The loop ends when the last window of the program has gone.
    app.setQuitOnLastWindowClosed(true);
}

int Runtime::exec()
{
    app.exec();
    RunExitRoutine();
    return 0;
}
