#pragma once

#include <QByteArray>

// The file formats the decoder reads, told apart by their opening bytes alone, whatever the file
// is called and whichever image plugins are installed.
enum class PictureKind { None, Jpeg, Png, Gif, Bmp, Webp, Heif, Tga };

// TGA has no signature: it is what is left when no other format's opening bytes match and its
// header reads as a TGA header (see tgaheader.h).
PictureKind DetectPictureKind(const QByteArray &bytes);
