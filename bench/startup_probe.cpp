// The real program's start-up, ended at its first painted frame.
#include "app/startprogram.h"
#include "firstpaint.h"

#include <QCoreApplication>

int main(int argc, char **argv) {
    qAddPreRoutine(
        [] { qApp->installEventFilter(new FirstPaintReporter(QStringLiteral("MainWindow"))); });
    return StartProgram(argc, argv);
}
