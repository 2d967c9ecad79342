/*
 * Scans a 32-bit picture with alpha and gives up at the first pixel that is not fully transparent,
 * so only a picture transparent throughout is rewritten.
 */
#include "pictures/unusedalpha.h"

void OpaqueWhenAllTransparent(QImage &image) {
    if (image.format() != QImage::Format_ARGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0)
                return;
    }
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    // Every alpha byte is 255 by now, as RGB32 expects, so relabelling the format is enough.
    image.reinterpretAsFormat(QImage::Format_RGB32);
}
