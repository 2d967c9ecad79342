#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>

struct heif_context;
struct heif_image_handle;

// A HEIF (HEIC) or AVIF file opened through libheif: its primary picture, whose size is read
// once and consulted by every check before the decode. libheif crops, turns and mirrors the
// picture as the file's properties say, in the order it lists them, so decode() is upright;
// size() is what libheif's handle reports, which is the picture uncropped and unturned when the
// file lists those properties before its size: the decoded picture's own size is the one to
// show it at. The bytes must outlive it. libheif is loaded by the first file (heiflibrary.h);
// where it cannot be, no file is valid.
class HeifFile {
public:
    explicit HeifFile(const QByteArray &bytes);

    bool valid() const { return handle != nullptr; }
    QSize size() const { return pictureSize; }
    bool hasAlpha() const { return alpha; }
    // The whole picture, or a null image when the file is damaged or cut: strict decoding
    // refuses what a lenient one would show in part.
    QImage decode() const;

private:
    std::shared_ptr<heif_context> context;
    std::shared_ptr<const heif_image_handle> handle;
    QSize pictureSize;
    bool alpha = false;
    bool av1 = false; // by its brands, an AVIF file
};
