#include "app/aboutwindowwiring.h"

#include "desktop/window.h"
#include "pack/accessible.h"
#include "pack/buttonex.h"
#include "ui/aboutwindow.h"
#include "ui/makerlinks.h"

#include <QPointer>

namespace {
// At most one about window exists; the pointer clears itself when the window is destroyed.
QPointer<AboutWindow> openAboutWindow;

// Every handled event of the window, one line each; an event not listed here starts nothing.
void WireAboutWindow(AboutWindow &w) {
    AboutWindow *window = &w;
    QObject::connect(w.closeButton, &ButtonEx::clicked, window,
                     [window] { CloseAboutWindow(*window); });
    QObject::connect(w.spaceButton, &ButtonEx::clicked, window,
                     [] { OpenMakerPage(MakerSpacePage()); });
    QObject::connect(w.forumButton, &ButtonEx::clicked, window,
                     [] { OpenMakerPage(MakerForumPage()); });
    QObject::connect(w.microblogButton, &ButtonEx::clicked, window,
                     [] { OpenMakerPage(MakerMicroblogPage()); });
}
} // namespace

void OpenAboutWindow() {
    if (openAboutWindow && IsWindowClosing(openAboutWindow))
        UnloadWindow(openAboutWindow, true);
    if (!openAboutWindow) {
        InstallAccessibleControls();
        openAboutWindow = new AboutWindow;
        WireAboutWindow(*openAboutWindow);
    }
    LoadWindow(openAboutWindow);
}

void CloseAboutWindow(AboutWindow &window) {
    UnloadWindow(&window);
}
