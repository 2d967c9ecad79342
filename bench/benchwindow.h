#pragma once

// The set-up the in-process benchmarks share: the offscreen platform unless one is chosen, and
// the real main window opened as the program opens it, over a given run directory.

#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "runtime/rundirectory.h"
#include "ui/mainwindow.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

inline void PreferOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Null, with a message, when the window did not open.
inline MainWindow *OpenBenchWindow(const QString &runDirectory) {
    SetRunDirectory(runDirectory);
    InitPictureStore();
    MainWindow *window = OpenMainWindow();
    if (!window)
        std::fprintf(stderr, "the main window did not open\n");
    return window;
}
