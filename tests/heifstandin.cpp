// Copied in as a libheif.so.1 that is a library but not libheif, as an unrelated or too old
// library of that name would be: none of the functions the HEIF reader looks up.
extern "C" int heif_stand_in() {
    return 0;
}
