/*
 * Marks a control's focus with a ring painted by a sibling widget, which leaves the control's own
 * painting alone. RingedFocusCue feeds the control's events to the cue, makes the ring when the
 * cue first changes and then passes on whether to show it. The ring in turn watches its target's
 * move, resize, show and hide events, and follow() works out place, stacking and visibility
 * afresh.
 */
#include "pack/focusring.h"

#include <QEvent>
#include <QPainter>

void DrawFocusRing(QPainter &painter, const QRect &rect, const QColor &color) {
    if (rect.width() < 1 || rect.height() < 1)
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // A rect no more than two pixels wide or high has no inside to cut out, so it is filled whole.
    const QRegion ring = QRegion(rect) - QRegion(rect.adjusted(1, 1, -1, -1));
    for (const QRect &band : ring)
        painter.drawRect(band);
    painter.restore();
}

// The target must already have a parent widget: the ring becomes its sibling, and follow() reads
// that parent's children.
FocusRing::FocusRing(QWidget *target) : QWidget(target->parentWidget()), target(target) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    target->installEventFilter(this);
}

void FocusRing::setColor(const QColor &color) {
    ringColor = color;
    update();
}

void FocusRing::setShown(bool shown) {
    wanted = shown;
    follow();
}

void FocusRing::follow() {
    // The pointer turns null when the target is destroyed, so a ring that outlives it just hides.
    if (!target || !wanted || !target->isVisible()) {
        hide();
        return;
    }
    // A target at (10, 10) of 100 x 20 gets a ring at (9, 9) of 102 x 22.
    setGeometry(target->geometry().adjusted(-1, -1, 1, 1));
    // Directly above the target: whatever lay over the target still lies over the ring.
    const QObjectList &siblings = parentWidget()->children();
    const qsizetype at = siblings.indexOf(target.data());
    QWidget *above = nullptr;
    for (qsizetype k = at + 1; k < siblings.size() && !above; ++k) {
        if (siblings[k] != this && siblings[k]->isWidgetType())
            above = static_cast<QWidget *>(siblings[k]);
    }
    if (above)
        stackUnder(above);
    else
        raise();
    show();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event) {
    if (watched == target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (wanted)
                follow();
            break;
        default:
            break;
        }
    }
    return false;
}

void FocusRing::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    DrawFocusRing(painter, rect(), ringColor);
}

void RingedFocusCue::handle(QWidget &control, const QEvent &event) {
    if (!cue.handle(event))
        return;
    if (!ring)
        ring = new FocusRing(&control);
    ring->setShown(cue.shown());
}
