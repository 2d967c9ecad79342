#include "pictures/jpegencode.h"

// libjpeg-turbo through its libjpeg interface. Qt's writer keeps libjpeg's default 4:2:0
// subsampling, and the TurboJPEG interface of Debian 12 (2.1) optimises Huffman tables only when
// an environment variable says so; here both are a field of the compressor.
#include <csetjmp>
#include <cstdio> // jpeglib.h uses FILE and size_t without including them
#include <cstdlib>
#include <jpeglib.h>
#include <memory>

namespace {
struct ErrorManager {
    jpeg_error_mgr manager; // first, so that the library's pointer to it points to the whole
    std::jmp_buf escape;
};

[[noreturn]] void escapeOnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->escape, 1);
}

void keepQuiet(j_common_ptr) {} // warnings would go to stderr

// Only C objects live here, so that the jump out of the library on an error skips no destructor.
// The file is in *bytes (allocated by the library: free it) when this returns true.
bool compress(const QImage &rgb, int quality, unsigned char **bytes, unsigned long *size) {
    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = escapeOnError;
    errors.manager.output_message = keepQuiet;
    if (setjmp(errors.escape)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, bytes, size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}
} // namespace

QByteArray EncodeJpeg(const QImage &image, int quality) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        return {};
    unsigned char *bytes = nullptr;
    unsigned long size = 0;
    const bool written = compress(rgb, quality, &bytes, &size);
    const std::unique_ptr<unsigned char, void (*)(void *)> owned(bytes, std::free);
    if (!written)
        return {};
    return QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size));
}
