#pragma once

// Picture files made by hand for the decoder and canvas tests, where Qt writes no such file
// (GIF, TGA, EXIF, run-length BMP) or where the header must lie.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>

namespace fixtures {

// A picture in two colours split vertically at the middle: left | right.
QImage TwoColours(QSize size, QColor left, QColor right);

// A GIF89a of the given size with one solid-coloured frame per colour (animated when more than
// one), looping, 10 ms apart.
QByteArray Gif(QSize size, const QList<QColor> &frames);

// A 24-bit TGA of the image, uncompressed or run-length coded, stored bottom row first
// (the usual origin) or top row first.
QByteArray Tga(const QImage &image, bool runLength, bool topFirst);

// A JPEG with an EXIF APP1 segment right after SOI carrying the given orientation.
QByteArray WithExifOrientation(const QByteArray &jpeg, int orientation);

// A JPEG whose frame header (SOF) claims the given size.
QByteArray WithJpegSize(const QByteArray &jpeg, QSize size);

// A JPEG with an APP segment after SOI whose payload is made of the bytes FF DA repeated.
QByteArray WithFakeScanMarkersInMetadata(const QByteArray &jpeg, int count);

// The JPEG with its last scan (SOS segment and its coded data) repeated until it has `scans`
// more: still decodable, each scan one more pass over the whole picture.
QByteArray WithRepeatedLastScan(const QByteArray &jpeg, int scans);

// A PNG signature and IHDR (with its CRC) claiming the size, then an empty IDAT and IEND.
QByteArray PngHeader(QSize size);

// An 8-bit run-length coded BMP of the size whose data paints only the first `painted` pixels
// of the bottom row in palette entry 1 and then ends the bitmap: every other pixel is never
// written by the file. Palette entry 0 is black, 1 red.
QByteArray Rle8Bmp(QSize size, int painted);

// A 24-bit TGA header claiming the size, with no pixels.
QByteArray TgaHeader(QSize size);

} // namespace fixtures
