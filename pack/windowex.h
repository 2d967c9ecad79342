#pragma once

#include "pack/windowexbuttons.h"
#include "pack/windowexsettings.h"
#include "pack/windowexzones.h"
#include "pictures/decodeahead.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <optional>

// Window skin unit: the bottom-most child of a frameless window, covering it whole whatever its
// stored rectangle. It paints the window's surface (background or frame picture, frame lines,
// title, control buttons), turns presses on the free parts of the window into window moves and
// clicks on its control buttons into the window commands of their actions.
class WindowEx : public QWidget {
    Q_OBJECT
public:
    explicit WindowEx(QWidget *parent = nullptr);

    // Given once, before the window is first shown. A layered unit makes its window translucent
    // per pixel, with the unit's opacity.
    void setSettings(const WindowExSettings &settings);
    const WindowExSettings &settings() const { return stored; }

    // The frame geometry of the frame style: the frame picture's for style 3.
    FrameGeometry skinGeometry() const;
    SkinZoneLayout zoneLayout() const;
    SkinHit zoneAt(QPoint point) const { return ClassifySkinZone(zoneLayout(), point); }
    const ControlButtonStrip &controlButtons() const { return buttons; }
    bool fadeRunning() const { return fadeTimer.isActive(); }

public slots:
    // One tick of the fade animation; the fade timer calls it.
    void advanceFade();

signals:
    // The unit's own events; raised before the button's action runs.
    void controlButtonPressed(int index);
    void controlButtonClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void coverParent();
    void layoutButtons();
    void trackButtons(QPoint point);
    QSize backgroundPixels(qreal ratio) const;
    void fitBackground(qreal ratio);
    void rebuildSurface(qreal ratio);
    void paintBackground(QPainter &device, qreal ratio) const;
    void paintLines(QPainter &device, qreal ratio) const;
    void paintTitle(QPainter &painter) const;
    void scheduleMask();
    void updateMask();
    void checkCompositing();
    void beginMove(QPointF globalPoint);
    void perform(ControlButtonAction action);

    WindowExSettings stored;
    QImage background;   // from BackgroundPicture: natural size, or stretched to the inner size
    QSize backgroundFit; // the pixels it was decoded for (invalid: natural size)
    bool backgroundFitted = false;
    PictureAhead backgroundAhead; // decoding at backgroundAheadFit until the first paint
    std::optional<QSize> backgroundAheadFit;
    QPixmap surface; // everything but the control buttons, at the current size and ratio
    ControlButtonStrip buttons;
    QTimer fadeTimer;
    int hoverButton = -1;
    int pressedButton = -1;
    bool handMoving = false;
    QPoint handMoveOffset; // pointer's global position minus the window's position
    bool maskPending = false;
    bool renderingMask = false;
    // A layered window on a desktop that does not composite: its pixels are blended over white
    // before the system gets them, and the mask cuts those less than half opaque.
    bool blendOverWhite = false;
};

// How wide a line of one window pixel is drawn at the screen's scale, in whole device pixels: as
// wide on every side, and with no picture showing between two lines, at a fractional scale too.
int FrameLinePixels(qreal ratio);

// The device pixels a stretched background fills: the window's surface less the outer line on
// every side.
QSize StretchedBackgroundPixels(QSize window, qreal ratio);

// The region of a skinned window: its rectangle with each corner cut by a step of cornerRadius
// pixels (radius 1 cuts the corner pixel itself).
QRegion SkinWindowRegion(QSize size, int cornerRadius);

// The pixels of a picture whose alpha is at least leastAlpha: by default those not fully
// transparent.
QRegion VisiblePixelRegion(const QImage &image, int leastAlpha = 1);
