// Writes the fuzzers' starting corpora, made here rather than downloaded: every bad-picture case
// small enough to mutate, and number texts in ASCII and full width.

#include "badpictures.h"
#include "heiffixtures.h"
#include "picturefixtures.h"
#include "support/imagebytes.h"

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
