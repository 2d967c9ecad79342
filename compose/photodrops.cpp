#include "compose/photodrops.h"

#include "compose/avatardrag.h"
#include "compose/offeredphoto.h"
#include "pack/commondlg.h"
#include "pack/editboxex.h"
#include "ui/mainwindow.h"

#include <QDropEvent>
#include <QMimeData>

namespace {
class PhotoDrops : public QObject {
public:
    explicit PhotoDrops(MainWindow &window) : QObject(&window), window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
            hovering = {};
            [[fallthrough]];
        case QEvent::DragMove:
            return hover(watched, static_cast<QDragMoveEvent *>(event));
        case QEvent::Drop:
            return drop(watched, static_cast<QDropEvent *>(event));
        default:
            return false;
        }
    }

private:
    OfferedPhoto offered(const QDropEvent *event) const {
        return FindOfferedPhoto(event->mimeData(), window.openDialog->filter());
    }

    // What the drag offers is asked once as it enters: every question to another program's drag
    // is a round trip to it, and the pointer moves many times a second.
    const OfferedPhoto &hovered(const QDropEvent *event) {
        if (hovering.data != event->mimeData())
            hovering = {event->mimeData(), offered(event)};
        return hovering.photo;
    }

    // Copy, or else link: both leave the source as it is. A source that offers only a move is
    // refused.
    static bool acceptAsCopy(QDropEvent *event) {
        for (Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
            if (event->possibleActions() & action) {
                event->setDropAction(action);
                event->accept();
                return true;
            }
        }
        event->ignore();
        return false;
    }

    // True when the event is settled here; false leaves an edit box's own drag to the box.
    bool refuse(QObject *watched, QDropEvent *event) const {
        if (watched != &window)
            return false;
        event->ignore();
        return true;
    }

    bool hover(QObject *watched, QDragMoveEvent *event) {
        // The avatar dragged back onto the window it came from: a drag given up.
        if (IsAvatarDragFrom(window, *event) || !hovered(event).found())
            return refuse(watched, event);
        acceptAsCopy(event);
        return true;
    }

    bool drop(QObject *watched, QDropEvent *event) {
        hovering = {};
        const OfferedPhoto photo = offered(event);
        if (IsAvatarDragFrom(window, *event) || !photo.found())
            return refuse(watched, event);
        if (acceptAsCopy(event))
            TakeOfferedPhoto(window, event->mimeData(), photo);
        return true;
    }

    MainWindow &window;
    struct {
        const QMimeData *data = nullptr;
        OfferedPhoto photo;
    } hovering;
};
} // namespace

void AcceptPhotoDrops(MainWindow &window) {
    auto *drops = new PhotoDrops(window);
    window.setAcceptDrops(true);
    window.installEventFilter(drops);
    // Edit boxes take drops themselves: a drag over one never reaches the window.
    for (EditboxEx *edit : window.findChildren<EditboxEx *>())
        edit->installEventFilter(drops);
}
