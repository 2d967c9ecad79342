#include "pack/windowex.h"

#include "pack/windowexcompositing.h"
#include "paint/fonts.h"
#include "pictures/decode.h"
#include "pictures/decodeahead.h"

#include <QBitmap>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {
constexpr int FadeInterval = 15; // milliseconds per fade tick
constexpr int TitleBandHeight = 16;
constexpr int IconSize = 16;
constexpr int HalfOpaque = 128;

Qt::Edges sizingEdges(SkinZone zone) {
    switch (zone) {
    case SkinZone::LeftEdge:
        return Qt::LeftEdge;
    case SkinZone::RightEdge:
        return Qt::RightEdge;
    case SkinZone::TopEdge:
        return Qt::TopEdge;
    case SkinZone::BottomEdge:
        return Qt::BottomEdge;
    case SkinZone::TopLeftCorner:
        return Qt::TopEdge | Qt::LeftEdge;
    case SkinZone::TopRightCorner:
        return Qt::TopEdge | Qt::RightEdge;
    case SkinZone::BottomLeftCorner:
        return Qt::BottomEdge | Qt::LeftEdge;
    case SkinZone::BottomRightCorner:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return {};
    }
}

Qt::CursorShape sizingCursor(Qt::Edges edges) {
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool falling =
            edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal)
        return Qt::SizeHorCursor;
    return vertical ? Qt::SizeVerCursor : Qt::ArrowCursor;
}
} // namespace

WindowEx::WindowEx(QWidget *parent) : QWidget(parent) {
    setMouseTracking(true);
    fadeTimer.setInterval(FadeInterval);
    connect(&fadeTimer, &QTimer::timeout, this, &WindowEx::advanceFade);
    if (parent) {
        lower();
        coverParent();
        parent->installEventFilter(this);
    }
}

void WindowEx::setSettings(const WindowExSettings &settings) {
    stored = settings;
    coverParent(); // a hidden window gets its resize events only when shown
    background = QImage();
    backgroundFitted = false;
    // Decoded on the worker pool while the window is built; the first paint takes it.
    const QSize pixels = backgroundPixels(devicePixelRatioF());
    backgroundAheadFit.reset();
    backgroundAhead = PictureAhead();
    if (stored.BackgroundMode != BackgroundMode::Stretched || !pixels.isEmpty()) {
        backgroundAheadFit = pixels;
        backgroundAhead = PictureAhead(stored.BackgroundPicture, pixels);
    }
    buttons.setButtons(stored.ShowControlButtons ? stored.ControlButtonSkins
                                                 : QVector<ControlButtonSkin>(),
                       stored.ControlButtonFade == ControlButtonFade::Fade);
    layoutButtons();
    surface = QPixmap();
    // A window that is not layered shows every pixel opaque; the unit paints all of them.
    setAttribute(Qt::WA_OpaquePaintEvent, !stored.Layered);
    if (QWidget *top = parentWidget()) {
        top->setAttribute(Qt::WA_TranslucentBackground, stored.Layered);
        if (stored.Layered && stored.Opacity < 255)
            top->setWindowOpacity(qBound(0, stored.Opacity, 255) / 255.0);
        if (stored.FrameStyle == FrameStyle::RoundedLines && !stored.Layered)
            top->setMask(SkinWindowRegion(top->size(), 1));
    }
    update();
}

FrameGeometry WindowEx::skinGeometry() const {
    if (stored.FrameStyle == FrameStyle::Picture)
        return stored.FrameSkin.geometry();
    return FrameGeometry{};
}

SkinZoneLayout WindowEx::zoneLayout() const {
    const FrameGeometry geometry = skinGeometry();
    SkinZoneLayout layout;
    layout.window = size();
    layout.resizable = stored.Resizable;
    layout.frameBand = geometry.frameBand;
    layout.titleStripBottom = geometry.titleStripBottom;
    layout.controlButtons = buttons.rects();
    return layout;
}

void WindowEx::advanceFade() {
    if (!buttons.advanceFades())
        fadeTimer.stop();
    update();
}

void WindowEx::layoutButtons() {
    buttons.layout(width());
}

void WindowEx::trackButtons(QPoint point) {
    const SkinHit hit = zoneAt(point);
    hoverButton = hit.zone == SkinZone::ControlButton ? hit.button : -1;
    if (buttons.track(hoverButton, pressedButton) && !fadeTimer.isActive())
        fadeTimer.start();
    update();
}

void WindowEx::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (surface.isNull() || surface.size() != size() * ratio || surface.devicePixelRatio() != ratio)
        rebuildSurface(ratio);
    // The units above paint over this ground too, so the whole window comes out blended over
    // white; the mask is still taken from the translucent drawing.
    if (blendOverWhite && !renderingMask)
        painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, surface);
    buttons.draw(painter);
    if (stored.Layered)
        scheduleMask();
}

QSize WindowEx::backgroundPixels(qreal ratio) const {
    return stored.BackgroundMode == BackgroundMode::Stretched
               ? StretchedBackgroundPixels(size(), ratio)
               : QSize();
}

void WindowEx::fitBackground(qreal ratio) {
    // Stretched: decoded straight at the inner rectangle's device pixels (again from the bytes
    // after a change of size or ratio), so no full-size picture is made and none is scaled in a
    // paint.
    const QSize pixels = backgroundPixels(ratio); // invalid at natural size
    if (backgroundFitted && pixels == backgroundFit)
        return;
    if (stored.BackgroundMode == BackgroundMode::Stretched && pixels.isEmpty())
        return; // no room yet
    backgroundFitted = true;
    backgroundFit = pixels;
    const std::optional<QSize> aheadFit = std::exchange(backgroundAheadFit, std::nullopt);
    PictureAhead ahead = std::exchange(backgroundAhead, {});
    background =
        aheadFit == pixels ? ahead.take() : DecodePicture(stored.BackgroundPicture, pixels);
}

void WindowEx::rebuildSurface(qreal ratio) {
    fitBackground(ratio);
    surface = QPixmap(size() * ratio);
    // Cleared to transparent white; a window that is not layered drops the alpha, so its
    // untouched pixels show white.
    surface.fill(stored.Layered ? QColor(255, 255, 255, 0) : QColor(Qt::white));
    if (stored.FrameStyle != FrameStyle::Picture) {
        // The background and the lines are laid in device pixels, each line a whole number of
        // them: at a fractional scale, painted in the window's pixels, a line would come out one
        // device pixel wide on one side and two on the other, with the picture between lines.
        QPainter device(&surface);
        device.setRenderHint(QPainter::SmoothPixmapTransform);
        paintBackground(device, ratio);
        if (stored.FrameStyle == FrameStyle::RoundedLines ||
            stored.FrameStyle == FrameStyle::SquareLines)
            paintLines(device, ratio);
    }
    surface.setDevicePixelRatio(ratio);
    QPainter painter(&surface);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stored.FrameStyle == FrameStyle::Picture)
        stored.FrameSkin.draw(painter, rect());
    paintTitle(painter);
}

void WindowEx::paintBackground(QPainter &device, qreal ratio) const {
    if (background.isNull())
        return;
    const int line = FrameLinePixels(ratio);
    const QRect inner = QRect(QPoint(0, 0), size() * ratio).adjusted(line, line, -line, -line);
    if (stored.BackgroundMode == BackgroundMode::Stretched) {
        // Already at the inner rectangle's device pixels.
        device.drawImage(inner.topLeft(), background);
        return;
    }
    // At its own size in the window's pixels, cut at the inner rectangle.
    device.save();
    device.setClipRect(inner);
    device.translate(inner.topLeft());
    device.scale(ratio, ratio);
    device.drawImage(0, 0, background);
    device.restore();
}

void WindowEx::paintLines(QPainter &device, qreal ratio) const {
    const QColor colours[] = {stored.OuterLineColour, stored.InnerLineColour};
    device.save();
    if (stored.FrameStyle == FrameStyle::RoundedLines) {
        // Anti-aliased, so drawn in the window's pixels.
        device.scale(ratio, ratio);
        device.setRenderHint(QPainter::Antialiasing);
        device.setBrush(Qt::NoBrush);
        const QRect outer = rect().adjusted(0, 0, -1, -1);
        const QRect lines[] = {outer, outer.adjusted(1, 1, -1, -1)};
        const qreal radii[] = {3, 2};
        for (int i = 0; i < 2; ++i) {
            device.setPen(QPen(colours[i], 1));
            device.drawRoundedRect(QRectF(lines[i]).translated(0.5, 0.5), radii[i], radii[i]);
        }
    } else {
        // A square line fills a ring of whole device pixels, as wide on every side.
        const int line = FrameLinePixels(ratio);
        QRect edge(QPoint(0, 0), size() * ratio);
        for (const QColor &colour : colours) {
            QPainterPath ring;
            ring.addRect(QRectF(edge));
            ring.addRect(QRectF(edge.adjusted(line, line, -line, -line)));
            device.fillPath(ring, colour);
            edge.adjust(line, line, -line, -line);
        }
    }
    device.restore();
}

void WindowEx::paintTitle(QPainter &painter) const {
    const FrameGeometry geometry = skinGeometry();
    const QFont font = stored.TitleFont.value_or(CaptionFont());
    const QFontMetrics metrics(font, painter.device());
    const int line = metrics.height();
    // A line taller than the band keeps the band's top; the icon is then centred on the line.
    const int textTop = line > TitleBandHeight
                            ? geometry.titleBandTop
                            : geometry.titleBandTop + (TitleBandHeight - line) / 2;
    const int iconTop = line > TitleBandHeight ? geometry.titleBandTop + (line - IconSize) / 2
                                               : geometry.titleBandTop;
    const bool icon = stored.ShowIcon && !stored.TitleIcon.isNull();
    if (icon)
        painter.drawPixmap(QRect(geometry.titleBandLeft, iconTop, IconSize, IconSize),
                           stored.TitleIcon);
    if (!stored.ShowTitle || stored.TitleText.isEmpty())
        return;
    const int textLeft = geometry.titleBandLeft + (icon ? IconSize + 5 : 5);
    painter.setFont(font);
    painter.setPen(stored.TitleColour);
    painter.drawText(QPoint(textLeft, textTop + metrics.ascent()), stored.TitleText);
}

void WindowEx::scheduleMask() {
    if (renderingMask || maskPending)
        return;
    maskPending = true;
    QMetaObject::invokeMethod(this, &WindowEx::updateMask, Qt::QueuedConnection);
}

void WindowEx::updateMask() {
    maskPending = false;
    QWidget *top = parentWidget();
    if (!top || !stored.Layered)
        return;
    // Fully transparent pixels of the composed window let presses through to what lies behind,
    // as a per-pixel transparent window does; the mask cuts them out of the window's shape. It is
    // taken from what is drawn now, past the current mask, so a plate that a control shows in
    // one of its states widens the shape while it shows, and only then.
    QImage composed(top->size(), QImage::Format_ARGB32_Premultiplied);
    composed.fill(Qt::transparent);
    renderingMask = true;
    top->render(&composed, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
    renderingMask = false;
    const QRegion shape = SkinWindowRegion(top->size(), skinGeometry().cornerRadius);
    // Laid over white, a faint pixel (the outer part of a caption's halo, the soft edge of a
    // letter) would show as near-white: a caption at rest would stand in a white box and text
    // would get white fringes on a dark desktop. Only the pixels at least half opaque stay.
    const int leastAlpha = blendOverWhite ? HalfOpaque : 1;
    const QRegion visible = VisiblePixelRegion(composed, leastAlpha);
    const QRegion mask = visible.isEmpty() ? shape : visible.intersected(shape);
    if (top->mask() == mask)
        return;
    // The window system kept no pixels outside the old shape: what the new one adds is handed
    // over again.
    const QRegion gained = top->mask().isEmpty() ? QRegion() : mask - top->mask();
    top->setMask(mask);
    if (!gained.isEmpty())
        top->update(gained);
}

void WindowEx::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    QWidget *top = parentWidget();
    const SkinHit hit = zoneAt(event->position().toPoint());
    const bool maximised = top && top->isMaximized();
    if (hit.zone == SkinZone::ControlButton) {
        if (buttons.skin(hit.button).enabled) {
            pressedButton = hit.button;
            trackButtons(event->position().toPoint());
            emit controlButtonPressed(hit.button);
        }
    } else if (IsSizingZone(hit.zone)) {
        if (stored.Resizable && !maximised && top && top->windowHandle())
            top->windowHandle()->startSystemResize(sizingEdges(hit.zone));
    } else if (ZoneMovesWindow(hit.zone, stored.MoveMode, maximised)) {
        beginMove(event->globalPosition());
    }
    event->accept();
}

void WindowEx::beginMove(QPointF globalPoint) {
    QWidget *top = parentWidget();
    if (!top)
        return;
    if (top->windowHandle() && top->windowHandle()->startSystemMove())
        return;
    // No move loop from the window system (no window manager): follow the pointer by hand
    // while the button is held.
    handMoving = true;
    handMoveOffset = globalPoint.toPoint() - top->pos();
}

void WindowEx::mouseMoveEvent(QMouseEvent *event) {
    if (handMoving) {
        if (event->buttons() & Qt::LeftButton)
            parentWidget()->move(event->globalPosition().toPoint() - handMoveOffset);
        else
            handMoving = false;
        return;
    }
    const QPoint point = event->position().toPoint();
    if (buttons.count() > 0)
        trackButtons(point);
    if (stored.Resizable && pressedButton < 0)
        setCursor(sizingCursor(sizingEdges(zoneAt(point).zone)));
}

void WindowEx::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    handMoving = false;
    const int button = pressedButton;
    if (button < 0)
        return;
    pressedButton = -1;
    const QPoint point = event->position().toPoint();
    trackButtons(point);
    const SkinHit hit = zoneAt(point);
    if (hit.zone != SkinZone::ControlButton || hit.button != button)
        return;
    const ControlButtonAction action = buttons.skin(button).action;
    QPointer<QWidget> top(parentWidget());
    emit controlButtonClicked(button);
    if (top)
        perform(action);
}

void WindowEx::perform(ControlButtonAction action) {
    QWidget *top = parentWidget();
    switch (action) {
    case ControlButtonAction::Close:
        top->close();
        break;
    case ControlButtonAction::Minimise:
        top->showMinimized();
        break;
    case ControlButtonAction::MaximiseRestore:
        if (top->isMaximized() || top->isMinimized())
            top->showNormal();
        else
            top->showMaximized();
        break;
    }
}

void WindowEx::leaveEvent(QEvent *event) {
    if (pressedButton < 0 && hoverButton >= 0) {
        hoverButton = -1;
        if (buttons.track(-1, -1) && !fadeTimer.isActive())
            fadeTimer.start();
        update();
    }
    QWidget::leaveEvent(event);
}

bool WindowEx::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parent()) {
        if (event->type() == QEvent::Resize)
            coverParent();
        // Asked when the window shows and each time it becomes active, so a compositor started
        // or stopped meanwhile is followed by the next click on the window.
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
            checkCompositing();
    }
    return QWidget::eventFilter(watched, event);
}

void WindowEx::checkCompositing() {
    QWidget *top = parentWidget();
    const bool blend = stored.Layered && top && !DesktopCompositesWindows(*top);
    if (blend == blendOverWhite)
        return;
    blendOverWhite = blend;
    update();
}

bool WindowEx::event(QEvent *event) {
    // The stored rectangle is a placeholder: the unit always covers its whole window.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        coverParent();
        layoutButtons();
    }
    return QWidget::event(event);
}

void WindowEx::coverParent() {
    if (parentWidget() && geometry() != parentWidget()->rect())
        setGeometry(parentWidget()->rect());
}

int FrameLinePixels(qreal ratio) {
    return std::max(1, qRound(ratio));
}

QSize StretchedBackgroundPixels(QSize window, qreal ratio) {
    const int lines = 2 * FrameLinePixels(ratio);
    return (window * ratio - QSize(lines, lines)).expandedTo(QSize(0, 0));
}

QRegion SkinWindowRegion(QSize size, int cornerRadius) {
    QRegion region(QRect(QPoint(0, 0), size));
    const int w = size.width();
    const int h = size.height();
    for (int step = 0; step < cornerRadius; ++step) {
        const int cut = cornerRadius - step; // pixels cut from this row at each end
        for (const int y : {step, h - 1 - step}) {
            region -= QRect(0, y, cut, 1);
            region -= QRect(w - cut, y, cut, 1);
        }
    }
    return region;
}

QRegion VisiblePixelRegion(const QImage &image, int leastAlpha) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage bits(argb.size(), QImage::Format_MonoLSB);
    bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    bits.fill(0);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) >= leastAlpha)
                bits.setPixel(x, y, 1);
        }
    }
    return QRegion(QBitmap::fromImage(bits));
}
