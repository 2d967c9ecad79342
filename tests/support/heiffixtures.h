#pragma once

// HEIF files made in the test through libheif's own encoders (x265 for HEIC, aom for AVIF), so
// that no phone photo needs to be committed or downloaded.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>

namespace fixtures {

enum class HeifCodec { Hevc, Av1 };

// The image encoded as the primary picture of a HEIC or AVIF file, with rotation and mirror
// boxes that turn it as the EXIF orientation value says (1: none). Empty when this libheif has
// no encoder for the codec.
QByteArray Heif(const QImage &image, HeifCodec codec, int orientation = 1);

// Transformative properties of a HEIF picture, as ISO/IEC 23008-12 writes them: a clean
// aperture (crop) of the given rectangle of a picture of the given size, a rotation by quarter
// turns anticlockwise, a mirror (as libheif reads and writes the axis: 0 puts top and bottom in
// each other's place, 1 left and right).
QByteArray HeifCrop(QRect crop, QSize picture);
QByteArray HeifRotation(int quarterTurns);
QByteArray HeifMirror(int axis);

// The HEIF file with its primary picture's transformative properties replaced by these, applied
// in the order given; listed after its other properties, or before them (before its size, as
// some files are written).
enum class ListedFirst { No, Yes };
QByteArray WithHeifTransforms(const QByteArray &heif, const QList<QByteArray> &properties,
                              ListedFirst first = ListedFirst::No);

} // namespace fixtures
