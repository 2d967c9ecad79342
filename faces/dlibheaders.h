#pragma once

// dlib's face detector headers as the program uses them. Debian's dlib/config.h switches BLAS and
// LAPACK on, as its shared library was built. The detector needs neither: its only linear algebra
// is the small singular value decomposition that splits its filters, which dlib also does itself.
// Linked, they would load at every start of the program (OpenBLAS, where it is the system's BLAS,
// with a thread per core). So they are switched off right after the two headers that read
// config.h, before any header that uses them. Every file that includes dlib includes it through
// here, so that each template is compiled one way.
#include <dlib/assert.h>
#include <dlib/test_for_odr_violations.h>
#undef DLIB_USE_BLAS
#undef DLIB_USE_LAPACK
#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_transforms/interpolation.h>
