#include "pictures/encoders.h"

#include <QBuffer>
#include <QImageWriter>

#include <gif_lib.h>

#include <memory>
#include <vector>

namespace {
QByteArray encodeWithQt(const QImage &image, const char *format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return bytes;
}

int appendToBuffer(GifFileType *gif, const GifByteType *data, int length) {
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

struct MapDeleter {
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

QByteArray encodeGif(const QImage &image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width();
    const int height = rgb.height();
    if (rgb.isNull() || width > 0xffff || height > 0xffff)
        return {};

    // The quantiser takes the three channels as separate planes.
    const size_t count = size_t(width) * size_t(height);
    std::vector<GifByteType> red(count), green(count), blue(count), indices(count);
    for (int y = 0; y < height; ++y) {
        const uchar *px = rgb.constScanLine(y);
        const size_t row = size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            red[row + x] = px[3 * x];
            green[row + x] = px[3 * x + 1];
            blue[row + x] = px[3 * x + 2];
        }
    }
    constexpr int PaletteSize = 256;
    GifColorType palette[PaletteSize] = {};
    int colours = PaletteSize;
    if (GifQuantizeBuffer(unsigned(width), unsigned(height), &colours, red.data(), green.data(),
                          blue.data(), indices.data(), palette) != GIF_OK)
        return {};
    // Entries the image did not need stay black; a GIF palette has a power-of-two size.
    const std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(PaletteSize, palette));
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
} // namespace

QByteArray EncodePicture(const QImage &image, PictureFormat format) {
    if (image.isNull())
        return {};
    switch (format) {
    case PictureFormat::Jpeg:
        return encodeWithQt(image, "jpeg", JpegQuality);
    case PictureFormat::Png:
        return encodeWithQt(image, "png", PngQuality);
    case PictureFormat::Gif:
        return encodeGif(image);
    }
    return {};
}
