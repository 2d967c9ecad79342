// Writes dlib's frontal face detector in dlib's plain serialized form, which the program compiles
// in. dlib keeps the detector packed (base64 over an arithmetic coder): unpacking takes about
// 180 ms, while the plain form reads in about a millisecond, so the program's first search is as
// quick as the next. Run at build time. Usage: faces_model_writer OUT
#include "faces/dlibheaders.h"

#include <cstdio>
#include <fstream>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT\n", argv[0]);
        return 2;
    }
    const std::string model = dlib::get_serialized_frontal_faces();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(model.data(), std::streamsize(model.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
