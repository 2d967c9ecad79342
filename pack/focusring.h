#pragma once

#include "pack/focuscue.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QPainter;

// The focus cue's colour: the blue of an edit box's active frame.
inline const QColor FocusRingColor(86, 157, 229);

// A one-pixel ring along the inside of rect.
void DrawFocusRing(QPainter &painter, const QRect &rect, const QColor &color);

// A one-pixel ring just outside a control, for controls whose own pixels must not change with the
// focus (the canvas is exported as it is drawn) or that have no edge of their own to mark. It
// lies directly above the control in its parent, follows its place and size, and lets the mouse
// through to whatever lies below.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget *target);

    void setColor(const QColor &color);
    QColor color() const { return ringColor; }
    // Shows or hides the ring round the target.
    void setShown(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();

    QPointer<QWidget> target;
    QColor ringColor = FocusRingColor;
    bool wanted = false;
};

// The focus cue of a control marked by a FocusRing: the ring is made the first time the keyboard
// brings the focus and shown while the cue is.
class RingedFocusCue {
public:
    // Feeds one event of the control.
    void handle(QWidget &control, const QEvent &event);
    bool shown() const { return cue.shown(); }

private:
    FocusCue cue;
    FocusRing *ring = nullptr; // a child of the control's parent, which deletes it
};
