#pragma once

#include <QByteArray>

// The file formats the decoder reads, told apart by their opening bytes alone, whatever the file
// is called and whichever image plugins are installed.
enum class PictureKind { None, Jpeg, Png, Gif, Bmp, Webp, Heif, Tga };

// TGA has no signature: any bytes that match no other format's opening bytes are taken to be a
// TGA, which its header reader then accepts or refuses (tgaheader.h). None for no bytes at all.
PictureKind DetectPictureKind(const QByteArray &bytes);
