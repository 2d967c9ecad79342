/*
 * Shows a picture from whichever decode suits the box's present size. Setting the picture, mode or
 * levels, resizing the box and the arrival of a decode all lead to layOut(), which picks the
 * decode, works out where it goes and asks for a repaint; paintEvent only draws that result. When
 * no suitable decode is at hand, fetch() orders one from the pool and layOut() runs again on its
 * arrival. Mouse, wheel and arrow input is turned into signals, some of it depending on whether
 * anyone is connected.
 */
#include "pack/pictureex.h"

#include "pictures/picturelevels.h"
#include "runtime/delivery.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <optional>

PictureEx::PictureEx(QWidget *parent) : QWidget(parent) {
    // No background of its own: the box starts from transparent and the parent and the
    // siblings below show where the picture does not cover it.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureEx::setDisplayMode(DisplayMode newMode) {
    mode = newMode;
    layOut();
}

void PictureEx::setPictureBytes(const QByteArray &bytes) {
    setPicture(ScalablePicture::decode(bytes));
}

void PictureEx::setPicture(const ScalablePicture &picture) {
    // Keeps the framing set before.
    setPicture(picture, shownPart);
}

void PictureEx::setPicture(const ScalablePicture &picture, const QRect &framing) {
    shown = picture;
    shownPart = framing;
    layOut();
}

void PictureEx::resizeEvent(QResizeEvent *) {
    layOut();
}

void PictureEx::setPictureLevels(std::shared_ptr<PictureLevels> kept) {
    levels = std::move(kept);
    layOut();
}

void PictureEx::layOut() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = ShownPixels(shown, mode, size(), ratio, shownPart);
    std::optional<ScalablePicture> source;
    // From cheapest to dearest: the decode the picture came with, the one used last, one kept by
    // the levels, and only without levels a decode on the spot.
    if (pixels.isEmpty() || shown.serves(pixels))
        source = shown;
    else if (served.isSameAs(shown) && served.serves(pixels))
        source = served;
    else if (levels)
        source = levels->kept(shown, pixels);
    else
        source = shown.decodedFor(pixels);
    if (source) {
        served = *source;
    } else {
        // Meanwhile from the decode at hand: a size typed larger shows softer for a moment.
        if (!served.isSameAs(shown))
            served = shown;
        fetch(pixels);
    }
    laid = LayOutPicture(served, mode, size(), ratio, levels.get(), shownPart);
    update();
}

void PictureEx::fetch(QSize pixels) {
    // One decode at a time: during a drag of the box's edge, the sizes in between do not pile up
    // in the pool.
    if (fetching)
        return; // the next layout asks again for what is needed then
    fetching = true;
    DeliverFromPool<ScalablePicture>(
        this, [levels = levels, picture = shown, pixels] { return levels->at(picture, pixels); },
        [this](ScalablePicture decoded) {
            // Cleared before layOut(), which may have to fetch again if the size or the picture
            // has changed since.
            fetching = false;
            // A decode of a picture replaced in the meantime is dropped.
            if (decoded.isSameAs(shown))
                served = decoded;
            layOut();
        });
}

void PictureEx::paintEvent(QPaintEvent *) {
    if (laid.target.isEmpty())
        return;
    QPainter painter(this);
    DrawBoxPicture(painter, laid, devicePixelRatioF());
}

void PictureEx::mousePressEvent(QMouseEvent *event) {
    static const QMetaMethod grip = QMetaMethod::fromSignal(&PictureEx::gripPressed);
    const bool gripping =
        event->button() == Qt::MiddleButton ||
        (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier));
    // With nothing connected to the grip, Ctrl with the left button counts as an ordinary left
    // press and the middle button does nothing.
    if (gripping && isSignalConnected(grip)) {
        const QPoint at = event->position().toPoint();
        emit gripPressed(at.x(), at.y(), event->button());
        return;
    }
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        emit leftPressed(at.x(), at.y());
    }
}

void PictureEx::mouseDoubleClickEvent(QMouseEvent *event) {
    // Qt sends a double-click event in place of the second press, so the press is reported from
    // here first.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        emit leftDoubleClicked(at.x(), at.y());
    }
}

void PictureEx::wheelEvent(QWheelEvent *event) {
    static const QMetaMethod turned = QMetaMethod::fromSignal(&PictureEx::wheelTurned);
    const int delta = event->angleDelta().y();
    // A purely sideways turn has a vertical delta of 0 and is passed on as well.
    if (!isSignalConnected(turned) || delta == 0) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    emit wheelTurned(at.x(), at.y(), delta, event->modifiers());
}

void PictureEx::keyPressEvent(QKeyEvent *event) {
    static const QMetaMethod pressed = QMetaMethod::fromSignal(&PictureEx::arrowPressed);
    int dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        break;
    }
    if ((dx == 0 && dy == 0) || !isSignalConnected(pressed)) {
        // The base class ignores keys it has no use for, which lets them travel on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    // Some platforms set the keypad flag on arrow keys; receivers see only modifiers really held.
    emit arrowPressed(dx, dy, event->modifiers() & ~Qt::KeypadModifier);
}

bool PictureEx::event(QEvent *event) {
    // The focus cue sees the event first, and the event then takes its normal course whatever the
    // cue did with it.
    cue.handle(*this, *event);
    return QWidget::event(event);
}
