/*
 * Drives mouse drags of child controls through event filters. LeftPressWatcher stays on a control
 * and reports where it was pressed; the receiver may then call FollowPointer, whose DragFollower
 * turns the later mouse events into places. Neither moves the control itself: places go out
 * through the callbacks. Both objects are children of the control and are deleted with it.
 */
#include "compose/dragfollower.h"

#include "runtime/geometry.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace {

const char *const FollowerName = "dragFollower";

class DragFollower : public QObject {
public:
    // The control's place is read here, so the follower must be created before the drag moves
    // anything; finish() hands that place back as the start.
    DragFollower(QWidget *control, QPoint grabbed, std::function<void(QPoint)> moved,
                 std::function<void(QPoint)> finished, Qt::MouseButton button)
        : QObject(control), control(control), grabbed(grabbed), start(control->pos()),
          moved(std::move(moved)), finished(std::move(finished)), button(button) {
        setObjectName(QLatin1String(FollowerName));
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != control)
            return false;
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // A release that never arrived (the grab was lost) ends the drag at the next move.
            if (!(mouse->buttons() & button)) {
                finish();
                return false;
            }
            follow(mouse->globalPosition().toPoint());
            return true;
        }
        // The release of another button is swallowed too, but leaves the drag running.
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == button)
                finish();
            return true;
        case QEvent::Hide:
            // The window is closing or going away: nothing to report to it.
            finish(false);
            return false;
        default:
            return false;
        }
    }

private:
    // With the pointer at 120, 80 in the parent and the control grabbed at 10, 5, the top left
    // corner goes to 110, 75 before clamping.
    void follow(QPoint global) {
        const QWidget *parent = control->parentWidget();
        const QPoint topLeft = (parent ? parent->mapFromGlobal(global) : global) - grabbed;
        moved(ClampControlPlace(topLeft));
    }

    // Runs inside the follower's own eventFilter, hence deleteLater and not delete. The filter
    // comes off first, since more events could arrive before the deletion.
    void finish(bool report = true) {
        control->removeEventFilter(this);
        deleteLater();
        if (finished && report)
            std::exchange(finished, {})(start);
    }

    QWidget *control;
    QPoint grabbed;
    QPoint start;
    std::function<void(QPoint)> moved;
    std::function<void(QPoint)> finished;
    Qt::MouseButton button;
};

class LeftPressWatcher : public QObject {
public:
    LeftPressWatcher(QWidget *control, std::function<void(QPoint)> pressed)
        : QObject(control), pressed(std::move(pressed)) {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        pressed(mouse->position().toPoint());
        return true;
    }

private:
    std::function<void(QPoint)> pressed;
};

} // namespace

void FollowPointer(QWidget *control, QPoint grabbed, std::function<void(QPoint)> moved,
                   std::function<void(QPoint)> finished, Qt::MouseButton button) {
    // One drag at a time per control: a stale follower would move it twice.
    const QString name = QLatin1String(FollowerName);
    // Deleted at once and without calling its finished callback, so a drag replaced by a new one
    // reports no end.
    for (QObject *old : control->findChildren<QObject *>(name, Qt::FindDirectChildrenOnly))
        delete old;
    new DragFollower(control, grabbed, std::move(moved), std::move(finished), button);
}

void WatchLeftPress(QWidget *control, std::function<void(QPoint)> pressed) {
    new LeftPressWatcher(control, std::move(pressed));
}
