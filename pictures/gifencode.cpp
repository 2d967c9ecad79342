#include "pictures/gifencode.h"

#include "pictures/dither.h"
#include "pictures/palette.h"

#include <gif_lib.h>

#include <memory>
#include <vector>

namespace {
constexpr int PaletteSize = 256;

int appendToBuffer(GifFileType *gif, const GifByteType *data, int length) {
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

struct MapDeleter {
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};
} // namespace

QByteArray EncodeGif(const QImage &image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width();
    const int height = rgb.height();
    if (rgb.isNull() || width > 0xffff || height > 0xffff)
        return {};

    const std::vector<QRgb> palette = ChoosePalette(rgb, PaletteSize);
    // Not const: giflib takes the lines as writable (it masks them to the palette's bits).
    std::vector<uchar> indices = DitherToPalette(rgb, palette);
    if (indices.empty())
        return {};
    // Entries the image did not need stay black; a GIF palette has a power-of-two size.
    GifColorType colours[PaletteSize] = {};
    for (size_t i = 0; i < palette.size(); ++i)
        colours[i] = {GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                      GifByteType(qBlue(palette[i]))};
    const std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(PaletteSize, colours));
    if (!map)
        return {};

    QByteArray bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, appendToBuffer, &error);
    if (!gif)
        return {};
    bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map.get()) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < height; ++y)
        ok = EGifPutLine(gif, indices.data() + size_t(y) * size_t(width), width) == GIF_OK;
    // Closing writes the trailer and frees the file, whether or not the writing succeeded.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    return ok ? bytes : QByteArray();
}
