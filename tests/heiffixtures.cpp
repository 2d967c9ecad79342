/*
 * Encodes a picture as a HEIC or AVIF file in memory with libheif. Heif copies the pixels into a
 * libheif image, encodes that into a context and lets the context write itself into a byte array
 * through Append. The library's objects sit in unique_ptrs, so an early return with empty bytes
 * still releases what was made before it.
 */
#include "heiffixtures.h"

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace fixtures {

namespace {

// The out pointer is the QByteArray that Heif hands to heif_context_write.
heif_error Append(heif_context *, const void *data, size_t size, void *out) {
    static_cast<QByteArray *>(out)->append(static_cast<const char *>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

} // namespace

QByteArray Heif(const QImage &source, HeifCodec codec, int orientation) {
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    const std::unique_ptr<heif_context, void (*)(heif_context *)> context(heif_context_alloc(),
                                                                          heif_context_free);
    heif_encoder *raw = nullptr;
    const heif_compression_format format =
        codec == HeifCodec::Hevc ? heif_compression_HEVC : heif_compression_AV1;
    if (heif_context_get_encoder_for_format(context.get(), format, &raw).code != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_encoder, void (*)(heif_encoder *)> encoder(raw,
                                                                          heif_encoder_release);
    heif_encoder_set_lossy_quality(encoder.get(), 90);
    // The preset is a setting of the x265 encoder, so AV1 goes without it.
    if (codec == HeifCodec::Hevc)
        heif_encoder_set_parameter_string(encoder.get(), "preset", "ultrafast");
    heif_image *image = nullptr;
    if (heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB,
                          heif_chroma_interleaved_RGB, &image)
            .code != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image, void (*)(const heif_image *)> owned(image,
                                                                          heif_image_release);
    heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    // Copied row by row because the row lengths can differ: QImage pads to 4 bytes, so 3 pixels
    // use 9 of 12, and libheif chooses its own stride.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + qsizetype(y) * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
    const std::unique_ptr<heif_encoding_options, void (*)(heif_encoding_options *)> options(
        heif_encoding_options_alloc(), heif_encoding_options_free);
    // The pixels stay unturned; the orientation is handed to the encoder as a number.
    options->image_orientation = heif_orientation(orientation);
    if (heif_context_encode_image(context.get(), image, encoder.get(), options.get(), nullptr)
            .code != heif_error_Ok)
        return {};
    QByteArray out;
    heif_writer writer{1, Append};
    if (heif_context_write(context.get(), &writer, &out).code != heif_error_Ok)
        return {};
    return out;
}

} // namespace fixtures
