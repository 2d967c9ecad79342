#include "ui/aboutwindowwiring.h"

#include "pack/buttonex.h"
#include "ui/aboutwindow.h"
#include "ui/makerlinks.h"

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
