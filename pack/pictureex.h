#pragma once

#include "pack/focusring.h"
#include "paint/boxpicture.h"
#include "pictures/scalablepicture.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <memory>

class PictureLevels;

// Picture box: holds a picture as the bytes of an image file, decoded once when set, and draws it
// by its display mode. Nothing is painted where the picture does not cover the box, so whatever
// lies behind shows through; there is no animation (a GIF shows its first frame). Given a focus
// policy, it takes the focus and shows a ring just outside itself while the keyboard holds it
// there, never in its own pixels.
class PictureEx : public QWidget {
    Q_OBJECT
public:
    using DisplayMode = ::DisplayMode;

    explicit PictureEx(QWidget *parent = nullptr);

    void setDisplayMode(DisplayMode mode);
    DisplayMode displayMode() const { return mode; }

    // Where the decodes for other sizes than the picture's own decode serves are kept, and made
    // off the GUI thread: the box shows its picture from the decode it has meanwhile. Without
    // levels a box decodes such sizes at once.
    void setPictureLevels(std::shared_ptr<PictureLevels> levels);
    // Whether the box shows its picture from the decode that serves its size (no decode for it
    // is under way).
    bool isSettled() const { return !fetching; }

    // The part of the picture (in its own pixels) that a stretched box shows, stretched to the
    // box (setPicture); null for the whole picture.
    QRect framing() const { return shownPart; }

    // The image-bytes setting: decodes the bytes and redraws; size and place stay.
    void setPictureBytes(const QByteArray &bytes);
    // The same with the picture already decoded (in full or reduced, see ScalablePicture):
    // boxes that show one file share one decoded picture.
    void setPicture(const ScalablePicture &picture);
    // Both at once, laid out once.
    void setPicture(const ScalablePicture &picture, const QRect &framing);
    QByteArray pictureBytes() const { return shown.bytes(); }
    // What the box shows, as set: shared with whoever set it.
    const ScalablePicture &shownPicture() const { return shown; }
    // The decode the box shows its picture from, perhaps reduced for a box that shows it only
    // smaller; null when the bytes are empty or do not decode.
    const QImage &picture() const { return served.decoded(); }
    // The picture's own size, whatever it was decoded at; empty without a picture.
    QSize naturalSize() const { return shown.naturalSize(); }
    // Where the picture is drawn in the box for the current mode and size; empty when nothing
    // is drawn.
    QRect drawnRect() const { return laid.target; }

    bool focusCueShown() const { return cue.shown(); }

signals:
    // The left mouse button went down on the box (position in the box); the second press of a
    // double click too.
    void leftPressed(int x, int y);
    // A double click of the left button, after its second press's leftPressed.
    void leftDoubleClicked(int x, int y);
    // The wheel turned over the box by angleDelta eighths of a degree (120 a notch, positive
    // away from the user), with the modifiers held. Wheel events go on to the parent while
    // nothing is connected.
    void wheelTurned(int x, int y, int angleDelta, Qt::KeyboardModifiers modifiers);
    // The middle button, or the left one with Ctrl held, went down on the box: the grip that
    // moves the picture inside the box rather than the box. No leftPressed then.
    void gripPressed(int x, int y, Qt::MouseButton button);
    // An arrow key while the box has the focus: dx, dy one of -1, 0, 1, with the modifiers held.
    // Arrow keys go on to the parent while nothing is connected.
    void arrowPressed(int dx, int dy, Qt::KeyboardModifiers modifiers);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void layOut();

    void fetch(QSize pixels);

    ScalablePicture shown;
    ScalablePicture served; // shown, with the decode that serves the box's size where it has one
    DisplayMode mode = DisplayMode::ActualSize;
    QRect shownPart;
    BoxPicture laid;
    std::shared_ptr<PictureLevels> levels;
    bool fetching = false;
    RingedFocusCue cue;
};
