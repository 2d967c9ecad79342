#include "pictures/heifdecode.h"

#include <libheif/heif.h>

#include <climits>

namespace {

bool Ok(heif_error error) {
    return error.code == heif_error_Ok;
}

// dav1d, libheif's first choice for AV1, starts a thread per processor for every decode; decodes
// already run side by side on the thread pool, so AV1 goes to aom, which starts none, when this
// libheif has it.
const char *Av1DecoderWithoutThreads() {
    static const bool available = [] {
        const heif_decoder_descriptor *decoders[8] = {};
        const int count = heif_get_decoder_descriptors(heif_compression_AV1, decoders, 8);
        for (int k = 0; k < count; ++k)
            if (qstrcmp(heif_decoder_descriptor_get_id_name(decoders[k]), "aom") == 0)
                return true;
        return false;
    }();
    return available ? "aom" : nullptr;
}

} // namespace

HeifFile::HeifFile(const QByteArray &bytes) {
    if (bytes.isEmpty())
        return;
    std::shared_ptr<heif_context> opened(heif_context_alloc(), heif_context_free);
    if (!opened)
        return;
    if (!Ok(heif_context_read_from_memory_without_copy(opened.get(), bytes.constData(),
                                                       size_t(bytes.size()), nullptr)))
        return;
    heif_image_handle *primary = nullptr;
    if (!Ok(heif_context_get_primary_image_handle(opened.get(), &primary)) || !primary)
        return;
    handle.reset(primary, heif_image_handle_release);
    context = std::move(opened);
    pictureSize =
        QSize(heif_image_handle_get_width(primary), heif_image_handle_get_height(primary));
    alpha = heif_image_handle_has_alpha_channel(primary);
    if (pictureSize.isEmpty())
        handle.reset();
    const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
    const int length = int(qMin<qsizetype>(bytes.size(), INT_MAX));
    av1 = heif_has_compatible_brand(data, length, "avif") == 1 ||
          heif_has_compatible_brand(data, length, "avis") == 1;
}

QImage HeifFile::decode() const {
    if (!valid())
        return {};
    std::unique_ptr<heif_decoding_options, void (*)(heif_decoding_options *)> options(
        heif_decoding_options_alloc(), heif_decoding_options_free);
    if (!options)
        return {};
    options->convert_hdr_to_8bit = 1;
    options->strict_decoding = 1;
    options->decoder_id = av1 ? Av1DecoderWithoutThreads() : nullptr;
    heif_image *decoded = nullptr;
    const heif_chroma chroma = alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB;
    heif_error error =
        heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB, chroma, options.get());
    if (error.subcode == heif_suberror_Unsupported_codec && options->decoder_id) {
        // The brand said AV1 but the picture is coded otherwise: the default decoder.
        options->decoder_id = nullptr;
        error =
            heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB, chroma, options.get());
    }
    if (!Ok(error) || !decoded)
        return {};
    const std::unique_ptr<heif_image, void (*)(const heif_image *)> image(decoded,
                                                                          heif_image_release);
    const int width = heif_image_get_width(decoded, heif_channel_interleaved);
    const int height = heif_image_get_height(decoded, heif_channel_interleaved);
    int stride = 0;
    const uint8_t *plane =
        heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    if (!plane || width <= 0 || height <= 0 || stride <= 0)
        return {};
    const bool premultiplied = alpha && heif_image_handle_is_premultiplied_alpha(handle.get());
    const QImage view(plane, width, height, stride,
                      !alpha          ? QImage::Format_RGB888
                      : premultiplied ? QImage::Format_RGBA8888_Premultiplied
                                      : QImage::Format_RGBA8888);
    return view.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}
