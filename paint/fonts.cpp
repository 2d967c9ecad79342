#include "paint/fonts.h"

#include <QFontDatabase>

namespace {
// fontconfig's choice for Simplified Chinese here; Qt offers no direct way to ask for it.
const QString PreferredCjkFace = QStringLiteral("Noto Sans CJK SC");

bool usable(const QStringList &installed, const QString &face) {
    // A bitmap-only face cannot be drawn at an arbitrary pixel size.
    return installed.contains(face, Qt::CaseInsensitive) && QFontDatabase::isSmoothlyScalable(face);
}

QString systemCjkFace() {
    const QStringList installed = QFontDatabase::families();
    if (usable(installed, PreferredCjkFace))
        return PreferredCjkFace;
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    for (const QString &face : chinese) {
        if (QFontDatabase::isSmoothlyScalable(face))
            return face;
    }
    return PreferredCjkFace;
}
} // namespace

QString ResolveFace(const QStringList &faces) {
    const QStringList installed = QFontDatabase::families();
    for (const QString &face : faces) {
        if (usable(installed, face))
            return face;
    }
    return systemCjkFace();
}

namespace {
QFont fontOfFace(const QString &face, int pixelSize) {
    QFont font(face);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
} // namespace

QFont PixelFont(const QStringList &faces, int pixelSize) {
    return fontOfFace(ResolveFace(faces), pixelSize);
}

QFont CaptionFont() {
    // Only the face name is kept: a QFont must not outlive the application's font cache. The
    // face is resolved once; every caption asks for this font.
    static const QString face =
        ResolveFace({QStringLiteral("微软雅黑"), QStringLiteral("宋体"), QStringLiteral("黑体")});
    return fontOfFace(face, 12);
}
