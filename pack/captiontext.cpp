#include "pack/captiontext.h"

#include "pack/fonts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The halo's strength: the glyph fill it starts from, and the caption's own opacity.
constexpr int HaloAlpha = 254;
// The round trip through an image this many times smaller is what blurs the halo.
constexpr int HaloShrink = 6;

QImage blankImage(QSize pixels, qreal ratio) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

QRect devicePixels(const QRect &logical, qreal ratio) {
    const int left = int(std::floor(logical.left() * ratio));
    const int top = int(std::floor(logical.top() * ratio));
    const int right = int(std::ceil((logical.left() + logical.width()) * ratio));
    const int bottom = int(std::ceil((logical.top() + logical.height()) * ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void drawGlyphs(QImage &target, const QRect &box, const QFont &font, const QColor &color, int flags,
                const QString &text, QRect *bounds = nullptr) {
    QPainter painter(&target);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, flags, text, bounds);
}

// The white glyphs, blurred by the one-sixth round trip, confined to the text's box.
void drawHalo(QImage &target, const QRect &box, const QFont &font, int flags, const QString &text) {
    const qreal ratio = target.devicePixelRatio();
    QImage glyphs = blankImage(target.size(), ratio);
    QRect textBox;
    drawGlyphs(glyphs, box, font, QColor(255, 255, 255, HaloAlpha), flags, text, &textBox);
    const QRect pixels = devicePixels(textBox, ratio) & glyphs.rect();
    if (pixels.isEmpty())
        return;
    const QSize small(std::max(1, pixels.width() / HaloShrink),
                      std::max(1, pixels.height() / HaloShrink));
    QImage halo = glyphs.copy(pixels)
                      .scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .scaled(pixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    halo.setDevicePixelRatio(ratio);
    QPainter painter(&target);
    painter.drawImage(QPointF(pixels.topLeft()) / ratio, halo);
}
} // namespace

QImage RenderCaption(const QString &text, const QFont &font, const QColor &color, int flags,
                     QSize size, qreal ratio, bool halo) {
    const QSize pixels(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
    QImage image = blankImage(pixels, ratio);
    if (text.isEmpty() || size.isEmpty())
        return image;
    const QRect box(QPoint(0, 0), size);
    if (halo)
        drawHalo(image, box, font, flags, text);
    drawGlyphs(image, box, font, color, flags, text);
    return image;
}

CaptionText::CaptionText() : textFont(CaptionFont()), textFlags(Qt::AlignCenter) {}

void CaptionText::setText(const QString &text) {
    stale = stale || text != content;
    content = text;
}

void CaptionText::setFont(const QFont &font) {
    stale = stale || font != textFont;
    textFont = font;
}

void CaptionText::setColor(const QColor &color) {
    stale = stale || color != textColor;
    textColor = color;
}

void CaptionText::setFlags(int flags) {
    stale = stale || flags != textFlags;
    textFlags = flags;
}

void CaptionText::setHalo(bool on) {
    stale = stale || on != withHalo;
    withHalo = on;
}

void CaptionText::draw(QPainter &painter, const QRect &rect) const {
    if (content.isEmpty() || rect.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    if (stale || rendered.devicePixelRatio() != ratio || renderedSize != rect.size()) {
        rendered =
            RenderCaption(content, textFont, textColor, textFlags, rect.size(), ratio, withHalo);
        renderedSize = rect.size();
        stale = false;
        ++renders;
    }
    painter.drawImage(rect.topLeft(), rendered);
}
