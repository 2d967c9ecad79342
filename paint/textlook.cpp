/*
 * Fixes the slogan's font, colour and flags, and draws a text by handing a look's fields to the
 * caption renderer without a baseline, so that the vertical alignment places the lines.
 */
#include "paint/textlook.h"

#include "paint/captiontext.h"
#include "paint/fonts.h"

TextLook SloganLook() {
    return {PixelFont({QStringLiteral("System"), QStringLiteral("微软雅黑"), QStringLiteral("宋体"),
                       QStringLiteral("黑体")},
                      14),
            QColor(0, 0, 0, 254), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap), false};
}

QImage RenderText(const QString &text, const TextLook &look, QSize box, qreal ratio) {
    return RenderCaption(text, look.font, look.colour, look.flags, box, ratio, look.halo);
}
