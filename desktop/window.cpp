#include "desktop/window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
constexpr char closingMark[] = "_chanyingfang_closing";

// Ends a dialog-mode loop when its window is hidden or destroyed.
class DialogEnd : public QObject {
public:
    explicit DialogEnd(QEventLoop &loop) : loop(loop) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Hide)
            loop.quit();
        return false;
    }

private:
    QEventLoop &loop;
};

void RunUntilClosed(QWidget *window) {
    QPointer<QWidget> alive(window);
    QEventLoop loop;
    DialogEnd end(loop);
    window->installEventFilter(&end);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
    if (alive)
        alive->removeEventFilter(&end);
}

void Destroy(QWidget *window) {
    // Deleted while still shown: the toolkit then closes it without a close event and quits
    // when it was the last window, as a closed window would. Hiding it first would skip that.
    delete window;
}
} // namespace

bool LoadWindow(QWidget *window, QWidget *owner, bool dialogMode) {
    if (!window)
        return false;
    if (window->isVisible()) {
        if (window->isMinimized()) {
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        } else {
            window->raise();
            window->activateWindow();
        }
        return true;
    }
    if (owner && window->parentWidget() != owner)
        window->setParent(owner, window->windowFlags() | Qt::Window);
    window->setWindowModality(dialogMode ? Qt::ApplicationModal : Qt::NonModal);
    window->show();
    window->activateWindow();
    QPointer<QWidget> alive(window);
    if (dialogMode)
        RunUntilClosed(window);
    return alive && alive->isVisible();
}

void UnloadWindow(QWidget *window, bool immediate) {
    if (!window)
        return;
    if (immediate) {
        Destroy(window);
        return;
    }
    window->setProperty(closingMark, true);
    // Queued on the application, not on the window: the window must not be deleted from inside
    // its own event handler, and a request that finds it gone or unmarked does nothing.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [target = QPointer<QWidget>(window)] {
            if (!target || !IsWindowClosing(target))
                return;
            target->setProperty(closingMark, QVariant());
            Destroy(target);
        },
        Qt::QueuedConnection);
}

bool IsWindowClosing(const QWidget *window) {
    return window && window->property(closingMark).toBool();
}

namespace {
// Where a window of the length starts along one axis of the available area (from start, room
// long): where centring put it when it fits, moved in as far as needed to lie wholly inside;
// else against the end the axis keeps.
int placeAlong(int centred, int length, int start, int room, bool keepEnd) {
    if (length <= room)
        return std::clamp(centred, start, start + room - length);
    return keepEnd ? start + room - length : start;
}
} // namespace

void CentreOnScreen(QWidget &window) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QRect available = screen->availableGeometry();
    const QSize size = window.size();
    const int left = area.x() + (area.width() - size.width()) / 2;
    const int top = area.y() + (area.height() - size.height()) / 2;
    // A window wider than the available area keeps its right edge inside, where the skinned
    // windows have their control buttons, and one taller keeps its top edge, their title strip.
    window.move(placeAlong(left, size.width(), available.x(), available.width(), true),
                placeAlong(top, size.height(), available.y(), available.height(), false));
}

ActivationReturn::ActivationReturn() : before(QApplication::activeWindow()) {}

ActivationReturn::~ActivationReturn() {
    auto *window = qobject_cast<QWidget *>(before.data());
    if (window && window->isVisible() && QApplication::activeWindow() != window)
        window->activateWindow();
}
