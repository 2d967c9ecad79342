/*
 * Picks the caption font: the first listed face that is installed, otherwise a fixed fallback
 * name.
 */
#include "pack/fonts.h"

#include <QFontDatabase>

QString ResolveFace(const QStringList &faces)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &face : faces) {
        if (installed.contains(face, Qt::CaseInsensitive))
            return face;
    }
    return QStringLiteral("Noto Sans CJK SC");
}

QFont CaptionFont()
{
    // Looked up on the first call only; later calls reuse the answer.
    static const QString face =
        ResolveFace({QStringLiteral("微软雅黑"), QStringLiteral("宋体"), QStringLiteral("黑体")});
    QFont font(face);
    font.setPixelSize(12);
    return font;
}
