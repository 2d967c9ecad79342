#include "pack/windowexcompositing.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {
std::optional<bool> fixedAnswer;

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> owned(Reply *reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// The number of the X screen whose root holds the window; -1 when the server cannot tell.
int screenNumber(xcb_connection_t *connection, xcb_window_t window) {
    const auto geometry =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        return -1;
    int number = 0;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it), ++number) {
        if (it.data->root == geometry->root)
            return number;
    }
    return -1;
}

// Any doubt (a failed request) keeps the translucent drawing as it is.
bool x11ScreenComposited(xcb_connection_t *connection, xcb_window_t window) {
    const int screen = screenNumber(connection, window);
    if (screen < 0)
        return true;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    // An atom that was never made has never been owned: no compositor ran on this server.
    const auto atom = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()),
        nullptr));
    if (!atom)
        return true;
    if (atom->atom == XCB_ATOM_NONE)
        return false;
    const auto owner = owned(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
    return !owner || owner->owner != XCB_NONE;
}
} // namespace

bool DesktopCompositesWindows(const QWidget &window) {
    if (fixedAnswer)
        return *fixedAnswer;
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    const QWindow *handle = window.window()->windowHandle();
    if (!x11 || !x11->connection() || !handle || !handle->handle())
        return true;
    return x11ScreenComposited(x11->connection(), xcb_window_t(handle->winId()));
}

void SetDesktopCompositingOverride(std::optional<bool> composites) {
    fixedAnswer = composites;
}
