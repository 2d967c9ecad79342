#pragma once

#include <QByteArray>
#include <QImage>

// The image as a baseline JPEG file at the quality (1 to 100), without chroma subsampling (4:4:4:
// thin saturated outlines keep their colour) and with Huffman tables optimised for the image.
// Alpha is dropped. Empty when the image is null or the encoder fails.
QByteArray EncodeJpeg(const QImage &image, int quality);
