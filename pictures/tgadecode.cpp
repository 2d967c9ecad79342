#include "pictures/tgadecode.h"

#include <climits>

// The one place stb_image is compiled, with its TGA reader only and no file access.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wpedantic"
#include <stb_image.h>
#pragma GCC diagnostic pop

QImage DecodeTga(const QByteArray &bytes, qint64 maxBytes) {
    if (bytes.isEmpty() || bytes.size() > INT_MAX)
        return {};
    const auto *data = reinterpret_cast<const stbi_uc *>(bytes.constData());
    const int length = int(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        return {};
    if (width <= 0 || height <= 0 || qint64(width) * height * 4 > maxBytes)
        return {};
    // stb leaves rows that a cut file does not supply uninitialised: the caller refuses such a
    // file before this point (PictureDataComplete).
    stbi_uc *pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!pixels)
        return {};
    const QImage view(pixels, width, height, qsizetype(width) * 4, QImage::Format_RGBA8888);
    QImage image = view.convertToFormat(QImage::Format_ARGB32);
    stbi_image_free(pixels);
    return image;
}
