#include "paint/captiontext.h"

#include "paint/fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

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

// The caption's lines, laid out as QPainter::drawText would but a whole lineSpacing() apart:
// drawText rounds each line's top up to a whole pixel, which for a 17.38-pixel line puts them
// 18 pixels apart, and the controls placed beside a multi-line caption expect 17.
class CaptionLayout {
public:
    CaptionLayout(const QString &text, const QFont &font, int flags, const QRect &box,
                  QPaintDevice *device, std::optional<qreal> baseline = std::nullopt)
        : layout(displayText(text), font, device), box(box), flags(flags) {
        const bool wrap = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
        QTextOption option;
        option.setWrapMode(flags & Qt::TextWrapAnywhere ? QTextOption::WrapAnywhere
                                                        : QTextOption::WordWrap);
        if (!wrap)
            option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);

        const int spacing = QFontMetrics(font, device).lineSpacing();
        const qreal lineWidth = wrap ? qreal(std::max(0, box.width())) : qreal(0x01000000);
        qreal width = 0;
        layout.beginLayout();
        for (int top = 0;; top += spacing) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(0, top));
            width = std::max(width, line.naturalTextWidth());
            // Its exact height: QTextLine::height() rounds up, which would move a centred line.
            height = top + line.ascent() + line.descent();
            // Lines starting below the box would be cut away and must not move the others.
            if (height >= box.height())
                break;
        }
        layout.endLayout();

        qreal left = 0;
        if (baseline && layout.lineCount() > 0)
            offset = firstLineOffset(*baseline, QFontMetricsF(font, device));
        else if (flags & Qt::AlignBottom)
            offset = box.height() - height;
        else if (flags & Qt::AlignVCenter)
            offset = (box.height() - height) / 2;
        if (flags & Qt::AlignRight)
            left = box.width() - width;
        else if (flags & Qt::AlignHCenter)
            left = (box.width() - width) / 2;
        textBounds = QRectF(box.x() + left, box.y() + offset, width, height).toAlignedRect();
    }

    // The box the text fills, as QPainter::drawText reports it.
    QRect bounds() const { return textBounds; }

    std::optional<qreal> baseline(int line) const {
        if (line < 0 || line >= layout.lineCount())
            return std::nullopt;
        const QTextLine drawn = layout.lineAt(line);
        return box.y() + offset + drawn.y() + drawn.ascent();
    }

    void draw(QImage &target, const QColor &color) const {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(color);
        painter.setClipRect(box);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            qreal left = 0;
            if (flags & Qt::AlignRight)
                left = box.width() - line.horizontalAdvance();
            else if (flags & Qt::AlignHCenter)
                left = (box.width() - line.horizontalAdvance()) / 2;
            line.draw(&painter, QPointF(box.x() + left, box.y() + offset));
        }
    }

private:
    // The offset that puts the first line's baseline there, or higher where the ink of its
    // glyphs below the baseline would otherwise leave the box.
    qreal firstLineOffset(qreal baseline, const QFontMetricsF &metrics) const {
        const QTextLine first = layout.lineAt(0);
        const QString glyphs = layout.text().mid(first.textStart(), first.textLength());
        const qreal below = std::max<qreal>(0, metrics.tightBoundingRect(glyphs).bottom());
        return std::min(baseline, box.height() - below) - first.ascent();
    }

    // As drawText reads text: a line feed breaks the line, a carriage return is a blank.
    static QString displayText(QString text) {
        for (QChar &c : text) {
            if (c == u'\n')
                c = QChar::LineSeparator;
            else if (c == u'\r' || c == u'\t')
                c = u' ';
        }
        return text;
    }

    QTextLayout layout;
    QRect box;
    int flags;
    qreal height = 0;
    qreal offset = 0;
    QRect textBounds;
};

// The white glyphs, blurred by the one-sixth round trip, confined to the text's box.
void drawHalo(QImage &target, const CaptionLayout &caption) {
    const qreal ratio = target.devicePixelRatio();
    QImage glyphs = blankImage(target.size(), ratio);
    caption.draw(glyphs, QColor(255, 255, 255, HaloAlpha));
    const QRect pixels = devicePixels(caption.bounds(), ratio) & glyphs.rect();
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
                     QSize size, qreal ratio, bool halo, std::optional<qreal> baseline) {
    const QSize pixels(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
    QImage image = blankImage(pixels, ratio);
    if (text.isEmpty() || size.isEmpty())
        return image;
    const CaptionLayout caption(text, font, flags, QRect(QPoint(0, 0), size), &image, baseline);
    if (halo)
        drawHalo(image, caption);
    caption.draw(image, color);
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

void CaptionText::setBaseline(std::optional<qreal> pixelsFromTop) {
    stale = stale || pixelsFromTop != firstBaseline;
    firstBaseline = pixelsFromTop;
}

std::optional<qreal> CaptionText::lineBaseline(int line, QSize size) const {
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied); // for its metrics, as a render's
    return CaptionLayout(content, textFont, textFlags, QRect(QPoint(0, 0), size), &device,
                         firstBaseline)
        .baseline(line);
}

void CaptionText::draw(QPainter &painter, const QRect &rect) const {
    if (content.isEmpty() || rect.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    if (stale || rendered.devicePixelRatio() != ratio || renderedSize != rect.size()) {
        rendered = RenderCaption(content, textFont, textColor, textFlags, rect.size(), ratio,
                                 withHalo, firstBaseline);
        renderedSize = rect.size();
        stale = false;
        ++renders;
    }
    painter.drawImage(rect.topLeft(), rendered);
}
