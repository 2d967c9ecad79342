#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <optional>

class QPainter;

// Draws a caption, its lines QFontMetrics::lineSpacing() apart, by default with the window
// captions' halo: the glyphs filled in white at opacity 254 into an image of the text's box, that
// image scaled down to one sixth of its width and height and back up (smoothly, which blurs it),
// then the glyphs in the text colour on top. With a baseline, the first line's baseline lies that
// many pixels below the top instead of where the vertical alignment puts it (raised where its
// glyphs would be cut at the bottom).
QImage RenderCaption(const QString &text, const QFont &font, const QColor &color, int flags,
                     QSize size, qreal ratio, bool halo,
                     std::optional<qreal> baseline = std::nullopt);

// A caption as a control keeps it: its settings and the last rendering, which is reused until
// the text, a setting, the control's size or the screen's pixel ratio changes.
class CaptionText {
public:
    CaptionText();

    const QString &text() const { return content; }
    void setText(const QString &text);
    void setFont(const QFont &font);
    const QFont &font() const { return textFont; }
    void setColor(const QColor &color);
    QColor color() const { return textColor; }
    // Qt::Alignment and Qt::TextFlag values (the wrapping ones), as for QPainter::drawText.
    void setFlags(int flags);
    int flags() const { return textFlags; }
    void setHalo(bool on);
    bool halo() const { return withHalo; }
    // Where the first line's baseline lies, in pixels below the top of the caption's rectangle;
    // std::nullopt: where the vertical alignment puts it.
    void setBaseline(std::optional<qreal> pixelsFromTop);
    std::optional<qreal> baseline() const { return firstBaseline; }
    // The baseline of one line (counted as drawn, wrapped lines included) in a rectangle of
    // that size, in pixels below its top; std::nullopt for a line it does not have.
    std::optional<qreal> lineBaseline(int line, QSize size) const;

    // Draws the caption into rect, cut at its edges.
    void draw(QPainter &painter, const QRect &rect) const;
    // How many times the caption was rendered afresh.
    int renderCount() const { return renders; }

private:
    QString content;
    QFont textFont;
    QColor textColor = QColor(0, 0, 0, 254);
    int textFlags;
    bool withHalo = true;
    std::optional<qreal> firstBaseline;

    mutable QImage rendered;
    mutable QSize renderedSize;
    mutable bool stale = true;
    mutable int renders = 0;
};
