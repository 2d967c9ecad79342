// Writes the fuzzers' starting corpora, made here rather than downloaded: every bad-picture case
// small enough to mutate, and number texts in ASCII and full width.

#include "badpictures.h"
#include "support/heiffixtures.h"
#include "support/imagebytes.h"
#include "support/picturefixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

constexpr qsizetype MaxSeedBytes = 64 * 1024;

bool Write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Le(quint32 value, int bytes) {
    QByteArray out;
    for (int k = 0; k < bytes; ++k)
        out.append(char((value >> (8 * k)) & 0xFF));
    return out;
}

// The layouts the decoder's own readers take apart, beyond the corpus: BMP headers of every size
// and bit fields, TGA maps and origins, orientations in PNG, WebP and HEIF.
QList<QByteArray> LayoutSeeds() {
    using namespace fixtures;
    const QImage small = TwoColours(QSize(8, 6), Qt::red, Qt::blue);
    QList<QByteArray> seeds;
    for (const int infoSize : {12, 40, 52, 56, 64, 108, 124}) {
        BmpSpec spec;
        spec.size = QSize(4, 2);
        spec.infoSize = infoSize;
        spec.bitCount = infoSize == 12 || infoSize == 64 ? 8 : 16;
        spec.compression = spec.bitCount == 16 ? 3 : 0;
        spec.masks = {0xF800, 0x07E0, 0x001F, 0};
        if (spec.bitCount == 8)
            spec.palette = {qRgb(1, 2, 3), qRgb(200, 100, 50)};
        spec.pixels = spec.bitCount == 8 ? QByteArray("\x00\x01\x05\x01\x01\x00\x00\x01", 8)
                                         : Le(0xF800, 2).repeated(8);
        seeds << Bmp(spec);
    }
    BmpSpec rle4;
    rle4.size = QSize(6, 3);
    rle4.bitCount = 4;
    rle4.compression = 2;
    rle4.palette = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0)};
    rle4.pixels = QByteArray("\x04\x12\x00\x00\x00\x03\x21\x20\x00\x02\x01\x01\x00\x01", 14);
    seeds << Bmp(rle4);
    // Colour-mapped, from every origin, plain and run-length.
    for (const int descriptor : {0x00, 0x10, 0x20, 0x30, 0x00 | 0x100, 0x30 | 0x100}) {
        TgaSpec tga;
        tga.size = QSize(2, 2);
        tga.type = descriptor & 0x100 ? 9 : 1;
        tga.pixelBits = 8;
        tga.descriptor = descriptor & 0xFF;
        tga.mapped = true;
        tga.mapFirst = 1;
        tga.mapLength = 3;
        tga.map = QByteArray("\x00\x00\xFF\x00\xFF\x00\xFF\x00\x00", 9);
        tga.pixels = tga.type == 9 ? QByteArray("\x83\x02", 2) : QByteArray("\x01\x02\x03\x00", 4);
        seeds << TgaFile(tga);
    }
    seeds << WithGifCodeSize(Gif(QSize(4, 4), {Qt::red}), 0)
          << WithExifOrientation(support::ImageBytes(small, "jpeg"), 5)
          << WithWebpExif(support::ImageBytes(small, "webp"), 6) << Heif(small, HeifCodec::Hevc, 6)
          << Heif(small, HeifCodec::Av1, 3);
    // What the decoder has read since: a 2-bit palette, a plain 32-bit BMP whose header names an
    // alpha mask, OS/2 24-bit run-length, 64-bit, a PNG and a JPEG inside, a bitmap array; a
    // 32-bit TGA without alpha bits and one with an extension area; a GIF frame smaller than
    // its screen; a HEIF crop listed before the picture's size; a 12-bit JPEG; Ultra HDR.
    BmpSpec two;
    two.size = QSize(4, 2);
    two.bitCount = 2;
    two.palette = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    two.pixels = QByteArray("\x1B\0\0\0\xE4\0\0\0", 8);
    BmpSpec argb;
    argb.size = QSize(2, 2);
    argb.infoSize = 124;
    argb.bitCount = 32;
    argb.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    argb.pixels = Le(0x80FF0000, 4).repeated(4);
    BmpSpec rle24;
    rle24.size = QSize(4, 2);
    rle24.infoSize = 64;
    rle24.compression = 4;
    rle24.pixels = QByteArray("\x04\x00\x00\xFF\x00\x00\x00\x03\x01\x02\x03\x04\x05\x06"
                              "\x07\x08\x09\x00\x00\x01",
                              20);
    BmpSpec wide;
    wide.size = QSize(2, 2);
    wide.bitCount = 64;
    wide.pixels = (Le(8192, 2) + Le(4096, 2) + Le(0xFF9C, 2) + Le(8192, 2)).repeated(4);
    BmpSpec inside;
    inside.size = small.size();
    inside.bitCount = 0;
    inside.compression = 5;
    inside.pixels = support::ImageBytes(small, "png");
    BmpSpec insideJpeg = inside;
    insideJpeg.compression = 4;
    insideJpeg.pixels = support::ImageBytes(small, "jpeg");
    QByteArray array = support::ImageBytes(small, "bmp");
    array[10] = char(uchar(array[10]) + 14); // offsets count from the array's start
    array = QByteArray("BA", 2) + Le(14, 4) + Le(0, 4) + Le(640, 2) + Le(480, 2) + array;
    seeds << Bmp(two) << Bmp(argb) << Bmp(rle24) << Bmp(wide) << Bmp(inside) << Bmp(insideJpeg)
          << array;
    TgaSpec tga32;
    tga32.size = QSize(2, 2);
    tga32.type = 10;
    tga32.pixelBits = 32;
    tga32.descriptor = 0x30;
    tga32.pixels = QByteArray("\x83\x10\x20\x30\x80", 5);
    TgaSpec extended = tga32;
    extended.descriptor = 0x28;
    extended.attributesType = 3;
    seeds << TgaFile(tga32) << TgaFile(extended)
          << WithGifScreen(Gif(QSize(2, 2), {Qt::red}), QSize(5, 4), QPoint(1, 1))
          << WithHeifTransforms(Heif(small, HeifCodec::Av1),
                                {HeifCrop(QRect(1, 1, 4, 4), small.size()), HeifRotation(1)},
                                ListedFirst::Yes)
          << WithJpegFrame(support::ImageBytes(small, "jpeg"), 0xC0, 12)
          << UltraHdr(
                 support::ImageBytes(small, "jpeg"),
                 support::ImageBytes(small.convertToFormat(QImage::Format_Grayscale8), "jpeg"));
    return seeds;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv); // the JPEG writer is a plugin, found through it
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds DECODE_DIR TOINTEGER_DIR\n");
        return 2;
    }
    const QString decodeDir = QString::fromLocal8Bit(argv[1]);
    const QString textDir = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(decodeDir) || !QDir().mkpath(textDir))
        return 1;
    QList<QByteArray> pictures = LayoutSeeds();
    for (const badpictures::Case &c : badpictures::Corpus())
        if (c.node == badpictures::Node::File)
            pictures << c.bytes;
    int k = 0;
    for (const QByteArray &bytes : pictures) {
        if (bytes.isEmpty() || bytes.size() > MaxSeedBytes)
            continue;
        if (!Write(QStringLiteral("%1/%2").arg(decodeDir).arg(++k, 3, 10, QChar(u'0')), bytes))
            return 1;
    }
    const QStringList texts = {"0",
                               "12",
                               "-3",
                               "+7",
                               "  42",
                               "\t\n-9x",
                               "2147483647",
                               "2147483648",
                               "-2147483648",
                               "4294967296",
                               "99999999999999999999",
                               "３.７",
                               "＋１２",
                               "　－５",
                               "12abc",
                               "",
                               "abc",
                               "--1",
                               "- 1"};
    k = 0;
    for (const QString &text : texts)
        if (!Write(QStringLiteral("%1/%2").arg(textDir).arg(++k, 3, 10, QChar(u'0')),
                   text.toUtf8()))
            return 1;
    return 0;
}
