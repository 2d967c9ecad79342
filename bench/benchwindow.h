#pragma once

// The set-up the in-process benchmarks share: the offscreen platform unless one is chosen, and
// the real main window opened as the program opens it, over a given run directory.

#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "pack/pictureex.h"
#include "runtime/rundirectory.h"
#include "ui/mainwindow.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdio>

inline void PreferOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Until the window shows its avatar as the last edits left it: photos and larger decodes arrive
// from the worker pool through the event loop.
inline void WaitForAvatar(MainWindow &window) {
    const auto settled = [&] {
        return !window.document.isLoadingPhoto() && window.canvas->isSettled() &&
               window.driverPhoto->isSettled() && window.driverPreview->isSettled();
    };
    while (!settled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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
