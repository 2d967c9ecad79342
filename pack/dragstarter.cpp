#include "pack/dragstarter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <optional>
#include <utility>

namespace {
class DragStarter : public QObject {
public:
    DragStarter(QWidget *control, std::function<bool()> applies, std::function<void(QPoint)> start)
        : QObject(control), applies(std::move(applies)), start(std::move(start)) {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            pressed.reset();
            if (mouse->button() == Qt::LeftButton && applies())
                pressed = Press{mouse->position().toPoint(), mouse->globalPosition().toPoint()};
            return false;
        }
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (!pressed || !(mouse->buttons() & Qt::LeftButton)) {
                pressed.reset();
                return false;
            }
            const QPoint moved = mouse->globalPosition().toPoint() - pressed->global;
            if (moved.manhattanLength() < QApplication::startDragDistance())
                return false;
            // The drag runs its own loop until the drop; the release comes to the drop target.
            const QPoint grabbed = std::exchange(pressed, std::nullopt)->local;
            start(grabbed);
            return true;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::Hide:
            pressed.reset();
            return false;
        default:
            return false;
        }
    }

private:
    struct Press {
        QPoint local;
        QPoint global;
    };
    std::function<bool()> applies;
    std::function<void(QPoint)> start;
    std::optional<Press> pressed;
};
} // namespace

void StartDragsFrom(QWidget *control, std::function<bool()> applies,
                    std::function<void(QPoint grabbed)> start) {
    new DragStarter(control, std::move(applies), std::move(start));
}
