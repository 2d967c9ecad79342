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

// A picture with the detail of a photo: gradients, shapes with hard edges, lines one pixel wide
// and a little sensor noise, the same for the same size and seed.
QImage PhotoLike(QSize size, int seed = 1);

// A GIF89a of the given size with one solid-coloured frame per colour (animated when more than
// one), looping, 10 ms apart.
QByteArray Gif(QSize size, const QList<QColor> &frames);

// A 24-bit TGA of the image, uncompressed or run-length coded, stored bottom row first
// (the usual origin) or top row first.
QByteArray Tga(const QImage &image, bool runLength, bool topFirst);

// A JPEG with an EXIF APP1 segment right after SOI carrying the given orientation.
QByteArray WithExifOrientation(const QByteArray &jpeg, int orientation);

// An Ultra HDR JPEG as Android phones write it: the base JPEG with an XMP segment naming the
// gain map format (hdrgm:Version) and an MPF segment after its SOI, the gain map's JPEG after
// its end.
QByteArray UltraHdr(const QByteArray &base, const QByteArray &gainMap);

// A JPEG whose frame header (SOF) claims the given size.
QByteArray WithJpegSize(const QByteArray &jpeg, QSize size);
// A JPEG whose frame header is of another kind (0xC3: lossless) or claims another precision
// (12 bits), its data left as it is.
QByteArray WithJpegFrame(const QByteArray &jpeg, int marker, int precision);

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

// A flat grey JPEG of the size with one-symbol Huffman tables: every block is coded in two bits
// and has no coefficient at all. One component is grey; four are CMYK (with Adobe's marker).
QByteArray FlatJpeg(QSize size, int components);

// A BMP of any header and pixel layout: the file header, an info header of `infoSize` bytes
// (12: the OS/2 core header with 16-bit sizes and 3-byte colour entries), the masks after a
// 40-byte header when the compression is 3 or 6, the colour table, then `pixels` as given.
struct BmpSpec {
    QSize size;
    int infoSize = 40;
    int bitCount = 24;
    int compression = 0;
    bool topDown = false;
    QList<quint32> masks; // red, green, blue (and alpha); written inside headers of 52 bytes on
    QList<QRgb> palette;
    quint32 colorsUsed = 0;
    QByteArray pixels; // rows as stored, each padded to 4 bytes by the caller
};
QByteArray Bmp(const BmpSpec &spec);

// A TGA of any header: `descriptor` holds the alpha bits and the origin (0x10 right to left,
// 0x20 top to bottom); the colour map and the pixels are given as stored.
struct TgaSpec {
    QSize size;
    int type = 2; // 1 colour-mapped, 2 true colour, 3 grey; +8 run-length
    int pixelBits = 24;
    int descriptor = 0;
    bool mapped = false; // carries a colour map, used or not
    int mapFirst = 0;
    int mapLength = 0;
    int mapEntryBits = 24;
    QByteArray map;
    QByteArray pixels;
    int attributesType = -1; // with a TGA 2.0 extension area and footer saying this; -1: none
};
QByteArray TgaFile(const TgaSpec &spec);

// A PNG of the size with the given IHDR depth and colour type, the raw rows (each with its
// filter byte) deflated into one IDAT, and extra chunks (type, data) before it.
QByteArray PngFile(QSize size, int bitDepth, int colourType, const QByteArray &rows,
                   const QList<QPair<QByteArray, QByteArray>> &chunks = {});

// A whole PNG of the size, too big to show but not to hold as a file: 1-bit grey, every row the
// same pattern of dots (50 MB of rows compressed to about half a megabyte for 20000 x 20000).
QByteArray HugePng(QSize size);

// The TIFF-structured EXIF data of one orientation tag, big-endian, as an eXIf chunk or an EXIF
// segment carries it.
QByteArray ExifTiff(int orientation);

// The GIF with its first frame's LZW minimum code size set to the value.
QByteArray WithGifCodeSize(const QByteArray &gif, int codeSize);
// The GIF with its screen and its first frame claiming the size, its data left as it is.
QByteArray WithGifSize(const QByteArray &gif, QSize size);
// The GIF with a larger screen and its first frame, as it is, placed at `frameAt` in it.
QByteArray WithGifScreen(const QByteArray &gif, QSize screen, QPoint frameAt);

// A WebP as Qt writes it (one VP8 chunk) turned into the extended format with an EXIF chunk
// carrying the orientation, or with a canvas of another size.
QByteArray WithWebpExif(const QByteArray &webp, int orientation);
QByteArray WithWebpCanvas(const QByteArray &webp, QSize canvas);

// A HEIF file whose size properties (ispe) claim the size.
QByteArray WithHeifSize(const QByteArray &heif, QSize size);

} // namespace fixtures
