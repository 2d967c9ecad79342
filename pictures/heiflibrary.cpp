#include "pictures/heiflibrary.h"

#include <QtGlobal>

#include <dlfcn.h>

#include <type_traits>

namespace {

const HeifLibrary *Open() {
    // NOW: a library that cannot resolve its own references fails here, not inside a decode.
    // LOCAL: its symbols and its codecs' stay out of the global scope, where libraries loaded
    // later would bind to them.
    void *handle = dlopen("libheif.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *error = dlerror();
        qWarning("HEIF and AVIF files cannot be read: %s", error ? error : "no libheif.so.1");
        return nullptr;
    }
    static HeifLibrary library;
    const char *missing = nullptr;
    const auto resolve = [&](const char *name, auto &function) {
        // POSIX makes dlsym's object pointer convertible to the function's type.
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        if (!function && !missing)
            missing = name;
    };
    // The name is spelt once, so that no member can be given another function.
#define CYF_RESOLVE(member) resolve("heif_" #member, library.member)
    CYF_RESOLVE(context_alloc);
    CYF_RESOLVE(context_free);
    CYF_RESOLVE(context_read_from_memory_without_copy);
    CYF_RESOLVE(context_get_primary_image_handle);
    CYF_RESOLVE(image_handle_release);
    CYF_RESOLVE(image_handle_get_width);
    CYF_RESOLVE(image_handle_get_height);
    CYF_RESOLVE(image_handle_has_alpha_channel);
    CYF_RESOLVE(image_handle_is_premultiplied_alpha);
    CYF_RESOLVE(has_compatible_brand);
    CYF_RESOLVE(get_decoder_descriptors);
    CYF_RESOLVE(decoder_descriptor_get_id_name);
    CYF_RESOLVE(decoding_options_alloc);
    CYF_RESOLVE(decoding_options_free);
    CYF_RESOLVE(decode_image);
    CYF_RESOLVE(image_release);
    CYF_RESOLVE(image_get_width);
    CYF_RESOLVE(image_get_height);
    CYF_RESOLVE(image_get_plane_readonly);
#undef CYF_RESOLVE
    if (missing) {
        qWarning("HEIF and AVIF files cannot be read: libheif.so.1 has no %s", missing);
        dlclose(handle);
        return nullptr;
    }
    // Never closed: pictures and their deleters hold its functions until the program ends.
    return &library;
}

} // namespace

const HeifLibrary *Libheif() {
    static const HeifLibrary *const library = Open();
    return library;
}
