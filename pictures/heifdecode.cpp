/*
 * Opens a HEIF or AVIF file through libheif and decodes its primary picture to a 32-bit QImage.
 * The constructor parses the container and keeps the context, the picture's handle, its size and
 * whether it has alpha; decode() later works from these. The library is reached through the
 * functions Libheif() gives, and a failure before the handle is stored leaves the object without a
 * picture.
 */
#include "pictures/heifdecode.h"

#include "pictures/heiflibrary.h"

#include <climits>

namespace {

bool Ok(heif_error error) {
    return error.code == heif_error_Ok;
}

// dav1d, libheif's first choice for AV1, starts a thread per processor for every decode; decodes
// already run side by side on the thread pool, so AV1 goes to aom, which starts none, when this
// libheif has it.
const char *Av1DecoderWithoutThreads(const HeifLibrary &heif) {
    // Looked up once, on the first call, and kept for the life of the process; at most eight
    // descriptors are considered.
    static const bool available = [&heif] {
        const heif_decoder_descriptor *decoders[8] = {};
        const int count = heif.get_decoder_descriptors(heif_compression_AV1, decoders, 8);
        for (int k = 0; k < count; ++k)
            if (qstrcmp(heif.decoder_descriptor_get_id_name(decoders[k]), "aom") == 0)
                return true;
        return false;
    }();
    return available ? "aom" : nullptr;
}

} // namespace

HeifFile::HeifFile(const QByteArray &bytes) {
    if (bytes.isEmpty())
        return;
    // Without libheif no file is valid: each reads as undecodable.
    const HeifLibrary *heif = Libheif();
    if (!heif)
        return;
    std::shared_ptr<heif_context> opened(heif->context_alloc(), heif->context_free);
    if (!opened)
        return;
    // The context goes on reading from the caller's bytes, so they must stay in place, unchanged,
    // until the last decode() is done.
    if (!Ok(heif->context_read_from_memory_without_copy(opened.get(), bytes.constData(),
                                                        size_t(bytes.size()), nullptr)))
        return;
    heif_image_handle *primary = nullptr;
    if (!Ok(heif->context_get_primary_image_handle(opened.get(), &primary)) || !primary)
        return;
    handle.reset(primary, heif->image_handle_release);
    context = std::move(opened);
    pictureSize =
        QSize(heif->image_handle_get_width(primary), heif->image_handle_get_height(primary));
    alpha = heif->image_handle_has_alpha_channel(primary);
    if (pictureSize.isEmpty())
        handle.reset();
    const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
    // The brand check takes an int length; a larger file is cut to INT_MAX, which still covers the
    // brands at its start.
    const int length = int(qMin<qsizetype>(bytes.size(), INT_MAX));
    av1 = heif->has_compatible_brand(data, length, "avif") == 1 ||
          heif->has_compatible_brand(data, length, "avis") == 1;
}

QImage HeifFile::decode() const {
    if (!valid())
        return {};
    const HeifLibrary &heif = *Libheif(); // a valid file was read through it
    std::unique_ptr<heif_decoding_options, void (*)(heif_decoding_options *)> options(
        heif.decoding_options_alloc(), heif.decoding_options_free);
    if (!options)
        return {};
    options->convert_hdr_to_8bit = 1;
    // Invalid data then gives an error instead of a picture with warnings.
    options->strict_decoding = 1;
    options->decoder_id = av1 ? Av1DecoderWithoutThreads(heif) : nullptr;
    heif_image *decoded = nullptr;
    const heif_chroma chroma = alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB;
    heif_error error =
        heif.decode_image(handle.get(), &decoded, heif_colorspace_RGB, chroma, options.get());
    // A second try makes sense only when a decoder was named: with decoder_id null, libheif has
    // already chosen for itself.
    if (error.subcode == heif_suberror_Unsupported_codec && options->decoder_id) {
        // The brand said AV1 but the picture is coded otherwise: the default decoder.
        options->decoder_id = nullptr;
        error =
            heif.decode_image(handle.get(), &decoded, heif_colorspace_RGB, chroma, options.get());
    }
    if (!Ok(error) || !decoded)
        return {};
    const std::unique_ptr<heif_image, void (*)(const heif_image *)> image(decoded,
                                                                          heif.image_release);
    const int width = heif.image_get_width(decoded, heif_channel_interleaved);
    const int height = heif.image_get_height(decoded, heif_channel_interleaved);
    int stride = 0;
    const uint8_t *plane =
        heif.image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    if (!plane || width <= 0 || height <= 0 || stride <= 0)
        return {};
    const bool premultiplied = alpha && heif.image_handle_is_premultiplied_alpha(handle.get());
    // Borrows the decoded plane without copying, and stride accounts for padding after each row.
    // The conversion below changes the format and so allocates its own pixels, which the returned
    // picture needs because the plane is freed with the decoded image on return.
    const QImage view(plane, width, height, stride,
                      !alpha          ? QImage::Format_RGB888
                      : premultiplied ? QImage::Format_RGBA8888_Premultiplied
                                      : QImage::Format_RGBA8888);
    return view.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}
