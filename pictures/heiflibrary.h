#pragma once

#include <libheif/heif.h>

// The libheif functions the HEIF reader calls, looked up in libheif.so.1 at run time instead of
// linked: linking loads libheif and every codec it links (x265, aom, dav1d, libde265) at each
// start, for files most sessions never open. Each member has the type of the function it names
// without the heif_ prefix. The package asks for libheif1 1.15.1 or later, which has all of them
// and the decoding options' decoder_id that the reader sets.
struct HeifLibrary {
    decltype(&heif_context_alloc) context_alloc;
    decltype(&heif_context_free) context_free;
    decltype(&heif_context_read_from_memory_without_copy) context_read_from_memory_without_copy;
    decltype(&heif_context_get_primary_image_handle) context_get_primary_image_handle;
    decltype(&heif_image_handle_release) image_handle_release;
    decltype(&heif_image_handle_get_width) image_handle_get_width;
    decltype(&heif_image_handle_get_height) image_handle_get_height;
    decltype(&heif_image_handle_has_alpha_channel) image_handle_has_alpha_channel;
    decltype(&heif_image_handle_is_premultiplied_alpha) image_handle_is_premultiplied_alpha;
    decltype(&heif_has_compatible_brand) has_compatible_brand;
    decltype(&heif_get_decoder_descriptors) get_decoder_descriptors;
    decltype(&heif_decoder_descriptor_get_id_name) decoder_descriptor_get_id_name;
    decltype(&heif_decoding_options_alloc) decoding_options_alloc;
    decltype(&heif_decoding_options_free) decoding_options_free;
    decltype(&heif_decode_image) decode_image;
    decltype(&heif_image_release) image_release;
    decltype(&heif_image_get_width) image_get_width;
    decltype(&heif_image_get_height) image_get_height;
    decltype(&heif_image_get_plane_readonly) image_get_plane_readonly;
};

// libheif, opened by the first call from whichever thread makes it and then kept open; null,
// from then on, when libheif.so.1 cannot be opened or lacks one of the functions.
const HeifLibrary *Libheif();
