#pragma once

// HEIF files made in the test through libheif's own encoders (x265 for HEIC, aom for AVIF), so
// that no phone photo needs to be committed or downloaded.

#include <QByteArray>
#include <QImage>

namespace fixtures {

enum class HeifCodec { Hevc, Av1 };

// The image encoded as the primary picture of a HEIC or AVIF file, with rotation and mirror
// boxes that turn it as the EXIF orientation value says (1: none). Empty when this libheif has
// no encoder for the codec.
QByteArray Heif(const QImage &image, HeifCodec codec, int orientation = 1);

} // namespace fixtures
