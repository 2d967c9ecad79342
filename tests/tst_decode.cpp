// The one picture decoder: which formats it reads, how it turns photos upright, and what it
// refuses before any reader is let loose on the bytes.

#include "pictures/decode.h"
#include "pictures/decodebudget.h"
#include "pictures/fit.h"
#include "pictures/jpegheader.h"
#include "pictures/pngheader.h"
#include "runtime/files.h"
#include "support/heiffixtures.h"
#include "support/imagebytes.h"
#include "support/imagecompare.h"
#include "support/picturefixtures.h"
#include "support/programrun.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

using namespace fixtures;
using namespace support;

namespace {

// Leaves freed heap blocks of the size full of a pattern, so that a reader that does not write
// every pixel would show it.
void DirtyTheHeap(std::size_t bytes) {
    for (int k = 0; k < 8; ++k) {
        void *block = std::malloc(bytes);
        std::memset(block, 0xAB, bytes);
        std::free(block);
    }
}

// How far a flat colour, away from any edge, may come back from the format.
int ToleranceOf(const QByteArray &format) {
    if (format == "jpeg")
        return tolerance::Jpeg;
    if (format == "webp" || format == "heic" || format == "avif")
        return tolerance::PhotoCodec;
    return tolerance::Identical;
}

// Four quadrants: red top left, blue top right, green bottom left, yellow bottom right.
QImage Quadrants(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    const int w = size.width() / 2, h = size.height() / 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, w, h, Qt::red);
    painter.fillRect(w, 0, size.width() - w, h, Qt::blue);
    painter.fillRect(0, h, w, size.height() - h, Qt::green);
    painter.fillRect(w, h, size.width() - w, size.height() - h, Qt::yellow);
    return image;
}

// 8-bit RGB rows, each behind its filter byte, as a PNG stores them.
QByteArray PngRows(const QImage &image) {
    QByteArray rows;
    for (int y = 0; y < image.height(); ++y) {
        rows.append('\0');
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            rows.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
        }
    }
    return rows;
}

// The picture stored in the format with the orientation in the format's own place: EXIF for
// JPEG and WebP, an eXIf chunk for PNG, rotation and mirror boxes for HEIC and AVIF.
QByteArray WithOrientation(const QByteArray &format, const QImage &picture, int orientation) {
    if (format == "jpeg")
        return WithExifOrientation(ImageBytes(picture, "jpeg"), orientation);
    if (format == "webp")
        return WithWebpExif(ImageBytes(picture, "webp"), orientation);
    if (format == "heic" || format == "avif")
        return Heif(picture, format == "heic" ? HeifCodec::Hevc : HeifCodec::Av1, orientation);
    return PngFile(picture.size(), 8, 2, PngRows(picture), {{"eXIf", ExifTiff(orientation)}});
}

QList<QRgb> Row(const QImage &image, int y) {
    QList<QRgb> row;
    for (int x = 0; x < image.width(); ++x)
        row << image.pixel(x, y);
    return row;
}

QByteArray Le(quint32 value, int bytes) {
    QByteArray out;
    for (int k = 0; k < bytes; ++k)
        out.append(char((value >> (8 * k)) & 0xFF));
    return out;
}

// One row of 32-bit pixels, as a BMP stores them.
QByteArray Pixels32(const QList<quint32> &pixels) {
    QByteArray row;
    for (const quint32 p : pixels)
        row += Le(p, 4);
    return row;
}

// One row of 16-bit pixels, padded to 4 bytes.
QByteArray Pixels16(const QList<quint32> &pixels) {
    QByteArray row;
    for (const quint32 p : pixels)
        row += Le(p, 2);
    return row + QByteArray(row.size() % 4, '\0');
}

// The JPEG without its marker segments of one kind, such as its quantisation tables (DB).
QByteArray WithoutSegments(const QByteArray &jpeg, uchar marker) {
    QByteArray out = jpeg.left(2);
    for (qsizetype i = 2; i + 4 <= jpeg.size();) {
        const uchar at = uchar(jpeg[i + 1]);
        const qsizetype length = 2 + (uchar(jpeg[i + 2]) << 8 | uchar(jpeg[i + 3]));
        if (at == 0xDA) // the scan and all after it
            return out + jpeg.mid(i);
        if (at != marker)
            out += jpeg.mid(i, length);
        i += length;
    }
    return out;
}

BmpSpec BitFields(int infoSize, int bitCount, QList<quint32> masks, QByteArray row, int pixels) {
    BmpSpec spec;
    spec.size = QSize(pixels, 1);
    spec.infoSize = infoSize;
    spec.bitCount = bitCount;
    spec.compression = 3;
    spec.masks = std::move(masks);
    spec.pixels = std::move(row);
    return spec;
}

} // namespace

class TestDecode : public QObject {
    Q_OBJECT
private slots:
    void readsTheFormats_data();
    void readsTheFormats();
    void refusesOtherFormats_data();
    void refusesOtherFormats();
    void heifWithTheLibheifFound_data();
    void heifWithTheLibheifFound();
    void heifTransformsInTheirOrder_data();
    void heifTransformsInTheirOrder();
    void gifGivesItsFirstFrame();
    void gifScreenAroundItsFirstFrame();
    void tgaOrigins_data();
    void tgaOrigins();
    void tgaLayouts_data();
    void tgaLayouts();
    void bmpColours_data();
    void bmpColours();
    void bmpHoldingAnotherFile_data();
    void bmpHoldingAnotherFile();
    void bmpHeaderReadOnce_data();
    void bmpHeaderReadOnce();
    void pngTransparentColour();
    void pngPlausibleForItsData_data();
    void pngPlausibleForItsData();
    void exifOrientationTurnsUpright_data();
    void exifOrientationTurnsUpright();
    void scaledSizeIsExact();
    void scaledDecodeIsUpright_data();
    void scaledDecodeIsUpright();
    void budgetServesInTurn();
    void allocationLimit_data();
    void allocationLimit();
    void outcomeSaysWhy_data();
    void outcomeSaysWhy();
    void truncatedBmpGivesNothing();
    void runLengthBmpSkippedPixelsAreCleared();
    void jpegScanCount_data();
    void jpegScanCount();
    void manyScanJpegRefused();
    void flatJpegsAdmitted_data();
    void flatJpegsAdmitted();
};

void TestDecode::readsTheFormats_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("tolerance");
    const QImage picture = TwoColours(QSize(40, 30), Qt::red, Qt::blue);
    const int jpeg = ToleranceOf("jpeg"), exact = ToleranceOf("png");
    QTest::newRow("jpeg") << ImageBytes(picture, "jpeg") << jpeg;
    QTest::newRow("progressive jpeg")
        << ImageBytes(picture, "jpeg", DefaultQuality, Scan::Progressive) << jpeg;
    QTest::newRow("png") << ImageBytes(picture, "png") << exact;
    QTest::newRow("bmp") << ImageBytes(picture, "bmp") << exact;
    QTest::newRow("tga uncompressed") << Tga(picture, false, false) << exact;
    QTest::newRow("tga run-length") << Tga(picture, true, false) << exact;
    QTest::newRow("webp") << ImageBytes(picture, "webp") << ToleranceOf("webp");
    QTest::newRow("heic") << Heif(picture, HeifCodec::Hevc) << ToleranceOf("heic");
    QTest::newRow("avif") << Heif(picture, HeifCodec::Av1) << ToleranceOf("avif");
}

void TestDecode::readsTheFormats() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, tolerance);
    const QImage image = DecodePicture(bytes);
    QCOMPARE(image.size(), QSize(40, 30));
    QVERIFY(ColourNear(image.pixel(5, 15), Qt::red, tolerance));
    QVERIFY(ColourNear(image.pixel(35, 15), Qt::blue, tolerance));
}

void TestDecode::refusesOtherFormats_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("ico") << QByteArray("ico");
    QTest::newRow("xpm") << QByteArray("xpm");
    QTest::newRow("ppm") << QByteArray("ppm");
    QTest::newRow("xbm") << QByteArray("xbm");
}

void TestDecode::refusesOtherFormats() {
    QFETCH(QByteArray, format);
    const QByteArray bytes =
        ImageBytes(TwoColours(QSize(32, 32), Qt::red, Qt::blue), format.data());
    QVERIFY2(!bytes.isEmpty(), "no writer for this format here");
    QVERIFY(!QImage::fromData(bytes).isNull()); // Qt itself would read it
    QVERIFY(DecodePicture(bytes).isNull());
    QVERIFY(DecodePicture(QByteArray("not a picture at all")).isNull());
    QVERIFY(DecodePicture(QByteArray()).isNull());
}

void TestDecode::heifWithTheLibheifFound_data() {
    QTest::addColumn<QByteArray>("found"); // the libheif.so.1 found first; null: the system's
    QTest::addColumn<bool>("decodes");
    QFile standIn(QStringLiteral(HEIF_STAND_IN));
    QVERIFY(standIn.open(QIODevice::ReadOnly));
    QTest::newRow("the system's") << QByteArray() << true;
    QTest::newRow("not a library") << QByteArray("not a library") << false;
    QTest::newRow("a library without libheif's functions") << standIn.readAll() << false;
}

// libheif is opened, not linked, by the first HEIF file: the decode runs in a process of its own
// that has not loaded libheif, with the folder holding `found` searched first for libheif.so.1.
// Without a libheif that serves, the file must read as undecodable and the process end normally.
void TestDecode::heifWithTheLibheifFound() {
    QFETCH(QByteArray, found);
    QFETCH(bool, decodes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString photo = dir.filePath(QStringLiteral("photo.heic"));
    QVERIFY(
        WriteFileBytes(photo, Heif(TwoColours(QSize(40, 30), Qt::red, Qt::blue), HeifCodec::Hevc)));
    Launch launch;
    if (!found.isNull()) {
        const QString folder = dir.filePath(QStringLiteral("lib"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(WriteFileBytes(folder + QStringLiteral("/libheif.so.1"), found));
        const QString searched = qEnvironmentVariable("LD_LIBRARY_PATH");
        launch.environment = {{QStringLiteral("LD_LIBRARY_PATH"),
                               searched.isEmpty() ? folder : folder + ':' + searched}};
    }
    const QString output = dir.filePath(QStringLiteral("decoded"));
    const ProgramRun run = RunProgram(QStringLiteral(DECODE_PROBE), {output, photo}, launch);
    QVERIFY2(run.succeeded(), qPrintable(run.log));
    QFile decoded(output);
    QVERIFY(decoded.open(QIODevice::ReadOnly));
    QDataStream stream(&decoded);
    qint32 format = 0, width = 0, height = 0;
    stream >> format >> width >> height;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QCOMPARE(QSize(width, height), decodes ? QSize(40, 30) : QSize(0, 0));
}

void TestDecode::heifTransformsInTheirOrder_data() {
    // Crops, quarter turns and mirrors, applied in the order the file lists them, as libheif
    // defines them; the picture expected made with QImage.
    using Step = std::function<QImage(const QImage &)>;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected");
    const QImage picture = Quadrants(QSize(80, 40));
    const auto crop = [](QRect r, QSize in) {
        return std::pair<QByteArray, Step>{HeifCrop(r, in),
                                           [r](const QImage &i) { return i.copy(r); }};
    };
    const std::pair<QByteArray, Step> turn{
        HeifRotation(1), [](const QImage &i) { return i.transformed(QTransform().rotate(-90)); }};
    const std::pair<QByteArray, Step> mirror{
        HeifMirror(0), [](const QImage &i) { return i.mirrored(false, true); }};
    const QList<QPair<const char *, QList<std::pair<QByteArray, Step>>>> cases = {
        {"crop", {crop(QRect(6, 4, 30, 20), QSize(80, 40))}},
        {"crop then turn", {crop(QRect(6, 4, 48, 20), QSize(80, 40)), turn}},
        {"turn then crop", {turn, crop(QRect(4, 10, 28, 60), QSize(40, 80))}},
        {"mirror then crop", {mirror, crop(QRect(30, 0, 40, 24), QSize(80, 40))}},
    };
    // Listed before the picture's size, libheif's handle reports the size uncropped and
    // unturned (libavif's kimono.crop.avif: 722 x 1024 for 385 x 330), while it decodes right.
    for (const HeifCodec codec : {HeifCodec::Av1, HeifCodec::Hevc})
        for (const ListedFirst first : {ListedFirst::No, ListedFirst::Yes})
            for (const auto &[name, steps] : cases) {
                QList<QByteArray> properties;
                QImage expected = picture;
                for (const auto &[property, step] : steps) {
                    properties << property;
                    expected = step(expected);
                }
                const QByteArray bytes =
                    WithHeifTransforms(Heif(picture, codec), properties, first);
                QTest::addRow("%s, %s%s", codec == HeifCodec::Av1 ? "avif" : "heic", name,
                              first == ListedFirst::Yes ? ", listed before the size" : "")
                    << bytes << expected;
            }
}

void TestDecode::heifTransformsInTheirOrder() {
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);
    const QImage image = DecodePicture(bytes);
    QCOMPARE(image.size(), expected.size());
    // Away from the quadrants' edges, which the codec blurs.
    for (int y = 3; y < expected.height() - 3; y += 2)
        for (int x = 3; x < expected.width() - 3; x += 2) {
            const QRgb c = expected.pixel(x, y);
            bool flat = true;
            for (int dy = -3; dy <= 3 && flat; ++dy)
                for (int dx = -3; dx <= 3 && flat; ++dx)
                    flat = expected.pixel(x + dx, y + dy) == c;
            if (flat)
                QVERIFY2(ColourNear(image.pixel(x, y), c, tolerance::PhotoCodec),
                         qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
        }
    const QSize fitted = FitRect(expected.size(), QSize(260, 260)).size();
    QCOMPARE(DecodePicture(bytes, fitted).size(), fitted);
}

void TestDecode::gifGivesItsFirstFrame() {
    const QByteArray gif = Gif(QSize(6, 4), {Qt::red, Qt::blue, Qt::green});
    const QImage image = DecodePicture(gif);
    QCOMPARE(image.size(), QSize(6, 4));
    QVERIFY(ColourNear(image.pixel(0, 0), Qt::red, tolerance::SameRendering));
    QVERIFY(ColourNear(image.pixel(5, 3), Qt::red, tolerance::SameRendering));
}

void TestDecode::gifScreenAroundItsFirstFrame() {
    // The screen beyond a first frame smaller than it is transparent, whatever the background
    // colour (here the frame's own red) says: as browsers show it.
    const QByteArray gif = WithGifScreen(Gif(QSize(2, 1), {Qt::red}), QSize(4, 3), QPoint(1, 1));
    const QImage image = DecodePicture(gif);
    QCOMPARE(image.size(), QSize(4, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool inFrame = y == 1 && (x == 1 || x == 2);
            QCOMPARE(qAlpha(image.pixel(x, y)), inFrame ? 255 : 0);
            if (inFrame)
                QVERIFY(ColourNear(image.pixel(x, y), Qt::red, tolerance::Identical));
        }
    QCOMPARE(qAlpha(DecodePicture(gif, QSize(40, 30)).pixel(2, 2)), 0);
}

void TestDecode::tgaOrigins_data() {
    QTest::addColumn<bool>("runLength");
    QTest::addColumn<bool>("topFirst");
    QTest::newRow("plain, bottom first") << false << false;
    QTest::newRow("plain, top first") << false << true;
    QTest::newRow("run-length, bottom first") << true << false;
    QTest::newRow("run-length, top first") << true << true;
}

void TestDecode::tgaOrigins() {
    QFETCH(bool, runLength);
    QFETCH(bool, topFirst);
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::green);
    picture.setPixel(0, 0, qRgb(255, 0, 0)); // top-left red
    const QImage image = DecodePicture(Tga(picture, runLength, topFirst));
    QCOMPARE(image.size(), QSize(4, 2));
    QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(0, 1), qRgb(0, 255, 0));
    QCOMPARE(image.pixel(3, 0), qRgb(0, 255, 0));
}

void TestDecode::tgaLayouts_data() {
    // 2 x 2 pictures; the pixels as they must look upright, row by row.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QRgb>>("upright");
    const QRgb c0 = qRgb(255, 0, 0), c1 = qRgb(0, 255, 0), c2 = qRgb(0, 0, 255),
               c3 = qRgb(255, 255, 0);
    QByteArray stored; // c0 to c3 in the order the file holds them, as BGR
    for (const QRgb c : {c0, c1, c2, c3})
        stored.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
    TgaSpec plain;
    plain.size = QSize(2, 2);
    plain.pixels = stored;
    TgaSpec topRight = plain, bottomRight = plain;
    topRight.descriptor = 0x30;
    bottomRight.descriptor = 0x10;
    QTest::newRow("top-right origin") << TgaFile(topRight) << QList<QRgb>{c1, c0, c3, c2};
    QTest::newRow("bottom-right origin") << TgaFile(bottomRight) << QList<QRgb>{c3, c2, c1, c0};
    TgaSpec runLength = bottomRight;
    runLength.type = 10;
    runLength.pixels = QByteArray(1, '\x03') + stored; // one raw packet of four
    QTest::newRow("bottom-right origin, run-length")
        << TgaFile(runLength) << QList<QRgb>{c3, c2, c1, c0};

    TgaSpec mapped;
    mapped.size = QSize(2, 2);
    mapped.type = 1;
    mapped.pixelBits = 8;
    mapped.descriptor = 0x20;
    mapped.mapped = true;
    mapped.mapFirst = 2; // the map holds the colours of indices 2, 3 and 4
    mapped.mapLength = 3;
    mapped.map = stored.left(9);
    mapped.pixels = QByteArray("\x02\x03\x04\x00", 4); // 0 lies before the map
    QTest::newRow("colour map from index 2")
        << TgaFile(mapped) << QList<QRgb>{c0, c1, c2, qRgb(0, 0, 0)};

    TgaSpec unusedMap = plain;
    unusedMap.descriptor = 0x20;
    unusedMap.mapped = true;
    unusedMap.mapLength = 5;
    unusedMap.map = QByteArray(15, '\x7F');
    QTest::newRow("true colour with an unused colour map")
        << TgaFile(unusedMap) << QList<QRgb>{c0, c1, c2, c3};

    TgaSpec sixteen = plain;
    sixteen.pixelBits = 16;
    sixteen.descriptor = 0x21; // one alpha bit, top-left origin
    sixteen.pixels = Le(0xFFFF, 2) + Le(0x7C00, 2) + Le(0x83E0, 2) + Le(0x801F, 2);
    QTest::newRow("16-bit with an alpha bit")
        << TgaFile(sixteen)
        << QList<QRgb>{qRgba(255, 255, 255, 255), qRgba(255, 0, 0, 0), qRgb(0, 255, 0),
                       qRgb(0, 0, 255)};

    // Alpha as other readers show it: a bit that no pixel sets, an extension area that says
    // the attribute bits are no alpha, a 32-bit colour's fourth byte without alpha bits counted.
    TgaSpec unsetBit = sixteen;
    unsetBit.pixels = Le(0x7FFF, 2) + Le(0x7C00, 2) + Le(0x03E0, 2) + Le(0x001F, 2);
    const QList<QRgb> opaque16 = {qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 255, 0),
                                  qRgb(0, 0, 255)};
    QTest::newRow("16-bit, its alpha bit set by no pixel") << TgaFile(unsetBit) << opaque16;
    TgaSpec notAlpha = sixteen;
    notAlpha.attributesType = 0;
    QTest::newRow("16-bit, extension area: no alpha") << TgaFile(notAlpha) << opaque16;
    TgaSpec declared = sixteen;
    declared.attributesType = 3;
    QTest::newRow("16-bit, extension area: alpha")
        << TgaFile(declared)
        << QList<QRgb>{qRgba(255, 255, 255, 255), qRgba(255, 0, 0, 0), qRgb(0, 255, 0),
                       qRgb(0, 0, 255)};
    TgaSpec rle32 = plain;
    rle32.type = 10;
    rle32.pixelBits = 32;
    rle32.descriptor = 0x30; // top-right origin, no alpha bits counted
    QByteArray bgra;
    const int alphas[] = {0x40, 0x80, 0xC0, 0xFF};
    for (int k = 0; k < 4; ++k)
        bgra += stored.mid(3 * k, 3) + char(alphas[k]);
    rle32.pixels = QByteArray(1, '\x03') + bgra;
    const auto withAlpha = [&](QRgb c, int k) {
        return qRgba(qRed(c), qGreen(c), qBlue(c), alphas[k]);
    };
    QTest::newRow("32-bit run-length, top-right origin")
        << TgaFile(rle32)
        << QList<QRgb>{withAlpha(c1, 1), withAlpha(c0, 0), withAlpha(c3, 3), withAlpha(c2, 2)};
    TgaSpec zeroAlpha = rle32;
    zeroAlpha.descriptor = 0x38; // eight alpha bits, all of them 0
    zeroAlpha.pixels = QByteArray(1, '\x03');
    for (int k = 0; k < 4; ++k)
        zeroAlpha.pixels += stored.mid(3 * k, 3) + '\0';
    QTest::newRow("32-bit, every alpha 0") << TgaFile(zeroAlpha) << QList<QRgb>{c1, c0, c3, c2};

    TgaSpec grey = plain;
    grey.type = 3;
    grey.pixelBits = 8;
    grey.descriptor = 0x20;
    grey.pixels = QByteArray("\x00\x55\xAA\xFF", 4);
    QTest::newRow("grey") << TgaFile(grey)
                          << QList<QRgb>{qRgb(0, 0, 0), qRgb(85, 85, 85), qRgb(170, 170, 170),
                                         qRgb(255, 255, 255)};
}

void TestDecode::tgaLayouts() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QRgb>, upright);
    const QImage image = DecodePicture(bytes);
    QCOMPARE(image.size(), QSize(2, 2));
    QCOMPARE(Row(image, 0) + Row(image, 1), upright);
}

void TestDecode::bmpColours_data() {
    // One row of pixels; what each must be, channels scaled from their width to 0..255.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QRgb>>("colours");
    BmpSpec rgb555;
    rgb555.size = QSize(3, 1);
    rgb555.bitCount = 16;
    rgb555.pixels = Pixels16({0x7FFF, 0x4210, 0x7C00});
    QTest::newRow("16-bit 5-5-5") << Bmp(rgb555)
                                  << QList<QRgb>{qRgb(255, 255, 255), qRgb(132, 132, 132),
                                                 qRgb(255, 0, 0)};
    QTest::newRow("16-bit 5-6-5") << Bmp(BitFields(40, 16, {0xF800, 0x07E0, 0x001F},
                                                   Pixels16({0xFFFF, 0x8410}), 2))
                                  << QList<QRgb>{qRgb(255, 255, 255), qRgb(132, 130, 132)};
    QTest::newRow("10-10-10-2 in a 56-byte header")
        << Bmp(BitFields(56, 32, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000},
                         Pixels32({0xFFFFFFFF, 0x600003FF}), 2))
        << QList<QRgb>{qRgba(255, 255, 255, 255), qRgba(128, 0, 255, 85)};
    QTest::newRow("11-11-10") << Bmp(BitFields(40, 32, {0xFFE00000, 0x001FFC00, 0x000003FF},
                                               Pixels32({0xFFE00000, 0x801FFE00}), 2))
                              << QList<QRgb>{qRgb(255, 0, 0), qRgb(128, 255, 128)};
    BmpSpec sevenOneEightSeven = BitFields(40, 32, {0xFE000000, 0x01000000, 0x00FF0000, 0x0000FE00},
                                           Pixels32({0xFF00FE00, 0x80FF0000}), 2);
    sevenOneEightSeven.compression = 6; // alpha bit fields: four masks after the header
    QTest::newRow("7-1-8-7 with alpha")
        << Bmp(sevenOneEightSeven) << QList<QRgb>{qRgba(255, 255, 0, 255), qRgba(129, 0, 255, 0)};
    QTest::newRow("3-10-3") << Bmp(BitFields(40, 16, {0xE000, 0x1FF8, 0x0007},
                                             Pixels16({0xFFFF, 0x9003}), 2))
                            << QList<QRgb>{qRgb(255, 255, 255), qRgb(146, 128, 109)};
    QTest::newRow("1-bit alpha") << Bmp(BitFields(56, 16, {0x7C00, 0x03E0, 0x001F, 0x8000},
                                                  Pixels16({0xFFFF, 0x7FFF}), 2))
                                 << QList<QRgb>{qRgba(255, 255, 255, 255), qRgba(255, 255, 255, 0)};
    QTest::newRow("52-byte header with its masks inside")
        << Bmp(BitFields(52, 16, {0xF800, 0x07E0, 0x001F}, Pixels16({0xF800, 0x001F}), 2))
        << QList<QRgb>{qRgb(255, 0, 0), qRgb(0, 0, 255)};
    QTest::newRow("2-3-1") << Bmp(BitFields(40, 16, {0x0030, 0x000E, 0x0001},
                                            Pixels16({0x003F, 0x0029}), 2))
                           << QList<QRgb>{qRgb(255, 255, 255), qRgb(170, 146, 255)};
    QTest::newRow("4-4-4-4 in a 124-byte header")
        << Bmp(BitFields(124, 16, {0x0F00, 0x00F0, 0x000F, 0xF000}, Pixels16({0xF0F0, 0x8F00}), 2))
        << QList<QRgb>{qRgba(0, 255, 0, 255), qRgba(255, 0, 0, 136)};
    BmpSpec argbV5 = BitFields(124, 32, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
                               Pixels32({0x80FF0000, 0xFF00FF00}), 2);
    argbV5.compression = 0; // plain RGB, the header's masks naming the alpha byte
    QTest::newRow("A8R8G8B8 in a 124-byte header")
        << Bmp(argbV5) << QList<QRgb>{qRgba(255, 0, 0, 128), qRgba(0, 255, 0, 255)};
    for (const int bits : {1, 2}) {
        BmpSpec indexed;
        indexed.size = QSize(4, 1);
        indexed.bitCount = bits;
        indexed.palette = {qRgb(10, 20, 30), qRgb(40, 50, 60), qRgb(70, 80, 90), qRgb(1, 2, 3)};
        indexed.palette.resize(1 << bits);
        // Pixels 1, 0, 1, 0 (1 bit) or 1, 2, 3, 0 (2 bits), from the top bits down.
        indexed.pixels = QByteArray(1, char(bits == 1 ? 0xA0 : 0x6C)) + QByteArray(3, '\0');
        const QList<QRgb> p = indexed.palette;
        QTest::addRow("%d-bit palette", bits) << Bmp(indexed)
                                              << (bits == 1 ? QList<QRgb>{p[1], p[0], p[1], p[0]}
                                                            : QList<QRgb>{p[1], p[2], p[3], p[0]});
    }
    BmpSpec rle24;
    rle24.size = QSize(5, 1);
    rle24.infoSize = 64; // OS/2 2.x, where compression 4 is 24-bit run-length coding
    rle24.compression = 4;
    // A run of two reds, three absolute pixels (green, blue, white) padded to 16 bits, the end of
    // the bitmap.
    rle24.pixels = QByteArray("\x02\x00\x00\xFF"
                              "\x00\x03\x00\xFF\x00\xFF\x00\x00\xFF\xFF\xFF\x00"
                              "\x00\x01",
                              18);
    QTest::newRow("OS/2 24-bit run-length")
        << Bmp(rle24)
        << QList<QRgb>{qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                       qRgb(255, 255, 255)};
    BmpSpec wide;
    wide.size = QSize(2, 1);
    wide.bitCount = 64;
    // Blue, green, red, alpha in fixed point: 8192 is 1.0 in linear light; below 0 is 0.
    wide.pixels = Le(8192, 2) + Le(8192, 2) + Le(8192, 2) + Le(8192, 2) + Le(quint16(-100), 2) +
                  Le(0, 2) + Le(4096, 2) + Le(4096, 2);
    QTest::newRow("64-bit, linear light")
        << Bmp(wide) << QList<QRgb>{qRgba(255, 255, 255, 255), qRgba(188, 0, 0, 128)};
    BmpSpec shortTable;
    shortTable.size = QSize(2, 1);
    shortTable.bitCount = 8;
    shortTable.palette = {qRgb(10, 20, 30), qRgb(40, 50, 60)};
    shortTable.colorsUsed = 2;
    shortTable.pixels = QByteArray("\x01\x05\x00\x00", 4);
    QTest::newRow("an index past the colour table")
        << Bmp(shortTable) << QList<QRgb>{qRgb(40, 50, 60), qRgb(0, 0, 0)};
}

void TestDecode::bmpColours() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QRgb>, colours);
    const QImage image = DecodePicture(bytes);
    QCOMPARE(image.size(), QSize(int(colours.size()), 1));
    QCOMPARE(Row(image, 0), colours);
}

void TestDecode::bmpHoldingAnotherFile_data() {
    // Decoded as the file inside: a JPEG or PNG in place of the pixels, and the first bitmap of
    // an OS/2 bitmap array, whose offsets count from the array's start.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("tolerance");
    // Each quadrant a whole number of JPEG's colour blocks.
    const QImage picture = Quadrants(QSize(64, 32));
    const auto holding = [&](const char *format, int compression) {
        BmpSpec spec;
        spec.size = picture.size();
        spec.bitCount = 0;
        spec.compression = compression;
        spec.pixels = ImageBytes(picture, format);
        return Bmp(spec);
    };
    QTest::newRow("jpeg inside") << holding("jpeg", 4) << int(tolerance::Jpeg);
    QTest::newRow("png inside") << holding("png", 5) << int(tolerance::Identical);
    const auto array = [](const QByteArray &bitmap) {
        QByteArray first = bitmap;
        const quint32 offset = qFromLittleEndian<quint32>(first.constData() + 10);
        qToLittleEndian<quint32>(offset + 14, first.data() + 10);
        // The array header: its size, no next entry, the display it suits.
        QByteArray out = QByteArray("BA", 2) + Le(14, 4) + Le(0, 4) + Le(1024, 2) + Le(768, 2);
        return out + first;
    };
    QTest::newRow("bitmap array") << array(ImageBytes(picture, "bmp")) << int(tolerance::Identical);
    QTest::newRow("bitmap array of a png inside")
        << array(holding("png", 5)) << int(tolerance::Identical);
}

void TestDecode::bmpHoldingAnotherFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, tolerance);
    const QImage image = DecodePicture(bytes);
    QCOMPARE(image.size(), QSize(64, 32));
    // Each quadrant away from its edges.
    const QList<QPair<QPoint, QColor>> quadrants = {
        {{16, 8}, Qt::red}, {{48, 8}, Qt::blue}, {{16, 24}, Qt::green}, {{48, 24}, Qt::yellow}};
    for (const auto &[at, colour] : quadrants)
        QVERIFY(ColourNear(image.pixel(at), colour, tolerance));
    QCOMPARE(DecodePicture(bytes, QSize(8, 4)).size(), QSize(8, 4));
    // The inside cut short is refused as the file itself would be.
    QVERIFY(DecodePicture(bytes.left(bytes.size() - 20)).isNull());
}

void TestDecode::bmpHeaderReadOnce_data() {
    // An OS/2 8-bit BMP (12-byte header, 3-byte colours), whose colour table starts at byte 26:
    // where a 40-byte header would hold its compression, bytes 30 to 33 may read 1 (run-length)
    // by chance. It must show as Qt's own reader shows it, as it does with one byte changed.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QRgb>>("colours");
    for (const int green : {1, 2}) {
        BmpSpec spec;
        spec.size = QSize(2, 1);
        spec.infoSize = 12;
        spec.bitCount = 8;
        spec.palette = QList<QRgb>(256, qRgb(0, 0, 0));
        spec.palette[1] = qRgb(0x00, green, 0x40); // bytes 29 to 31: 40, green, 00
        spec.palette[2] = qRgb(0x80, 0x00, 0x00);  // bytes 32 to 34: 00, 00, 80
        spec.pixels = QByteArray("\x01\x02\x00\x00", 4);
        const QByteArray bytes = Bmp(spec);
        QCOMPARE(bytes.mid(30, 4) == QByteArray("\x01\x00\x00\x00", 4), green == 1);
        QTest::addRow("palette bytes 30 to 33 reading %s", green == 1 ? "1" : "514")
            << bytes << QList<QRgb>{spec.palette[1], spec.palette[2]};
    }
}

void TestDecode::bmpHeaderReadOnce() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QRgb>, colours);
    const QImage qt = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Row(qt, 0), colours);
    const QImage image = DecodePicture(bytes);
    QCOMPARE(image.size(), QSize(2, 1));
    QCOMPARE(Row(image, 0), colours);
}

void TestDecode::pngTransparentColour() {
    // 16 bits per channel; the key matches the first pixel exactly and the second but for one
    // level of blue, which must stay opaque.
    QByteArray rows(1, '\0');
    const QList<QRgba64> stored = {qRgba64(1000, 2000, 3000, 65535),
                                   qRgba64(1000, 2000, 3001, 65535),
                                   qRgba64(65535, 0, 32768, 65535)};
    for (const QRgba64 c : stored)
        for (const quint16 v : {c.red(), c.green(), c.blue()})
            rows.append(char(v >> 8)).append(char(v & 0xFF));
    const QByteArray key("\x03\xE8\x07\xD0\x0B\xB8", 6); // 1000, 2000, 3000
    const QByteArray png = PngFile(QSize(3, 1), 16, 2, rows, {{"tRNS", key}});
    const QImage image = DecodePicture(png);
    QCOMPARE(image.size(), QSize(3, 1));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(1, 0).rgba64(), stored[1]);
    QCOMPARE(image.pixelColor(2, 0).rgba64(), stored[2]);
    QCOMPARE(DecodePicture(png, QSize(99, 99)).size(), QSize(99, 99));
}

void TestDecode::pngPlausibleForItsData_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("plausible");
    // Deflate at its best: a flat picture compressed as far as zlib goes.
    const QSize flat(3000, 3000);
    QTest::newRow("flat, deflated at the best ratio")
        << PngFile(flat, 8, 0, QByteArray(qsizetype(flat.height()) * (flat.width() + 1), '\0'))
        << true;
    // Ten rows of data behind a header claiming eight thousand.
    const QSize claimed(8000, 8000);
    QTest::newRow("8000 x 8000 claimed over ten rows of data")
        << PngFile(claimed, 8, 0, QByteArray(qsizetype(10) * (claimed.width() + 1), '\0')) << false;
}

void TestDecode::pngPlausibleForItsData() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, plausible);
    QCOMPARE(ReadPngHeader(bytes).plausible(), plausible);
    QCOMPARE(DecodePicture(bytes).isNull(), !plausible);
}

void TestDecode::exifOrientationTurnsUpright_data() {
    // A wide picture in four quadrants, each a whole number of JPEG's colour blocks wide and
    // high; where its red and blue quadrants must lie once it is turned as its orientation says.
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("redAt");
    QTest::addColumn<QPoint>("blueAt");
    struct Turn {
        int orientation;
        const char *name;
        QSize size;
        QPoint red, blue;
    };
    const Turn turns[] = {
        {1, "as stored", {80, 40}, {20, 10}, {60, 10}},
        {2, "mirrored", {80, 40}, {59, 10}, {19, 10}},
        {3, "upside down", {80, 40}, {59, 29}, {19, 29}},
        {4, "mirrored upside down", {80, 40}, {20, 29}, {60, 29}},
        {5, "mirrored along the diagonal", {40, 80}, {10, 20}, {10, 60}},
        {6, "phone held upright", {40, 80}, {29, 20}, {29, 60}},
        {7, "mirrored along the other diagonal", {40, 80}, {29, 59}, {29, 19}},
        {8, "turned the other way", {40, 80}, {10, 59}, {10, 19}},
    };
    const QList<QPair<QByteArray, QList<int>>> formats = {
        {"jpeg", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"png", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"webp", {3, 6}},
        {"heic", {5, 6}},
        {"avif", {2, 8}},
    };
    for (const auto &[format, orientations] : formats)
        for (const Turn &t : turns)
            if (orientations.contains(t.orientation))
                QTest::addRow("%s %d, %s", format.constData(), t.orientation, t.name)
                    << format << t.orientation << t.size << t.red << t.blue;
}

void TestDecode::exifOrientationTurnsUpright() {
    QFETCH(QByteArray, format);
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(QPoint, redAt);
    QFETCH(QPoint, blueAt);
    const QByteArray bytes = WithOrientation(format, Quadrants(QSize(80, 40)), orientation);
    const QImage image = DecodePicture(bytes);
    QCOMPARE(image.size(), size);
    const int tolerance = ToleranceOf(format);
    QVERIFY(ColourNear(image.pixel(redAt), Qt::red, tolerance));
    QVERIFY(ColourNear(image.pixel(blueAt), Qt::blue, tolerance));
    // Decoded straight to a size, the size is that of the upright picture.
    const QSize half = size / 2;
    const QImage scaled = DecodePicture(bytes, half);
    QCOMPARE(scaled.size(), half);
    QVERIFY(ColourNear(scaled.pixel(redAt / 2), Qt::red, qMax(tolerance, tolerance::ScaledTwice)));
    QVERIFY(
        ColourNear(scaled.pixel(blueAt / 2), Qt::blue, qMax(tolerance, tolerance::ScaledTwice)));
}

void TestDecode::scaledSizeIsExact() {
    const QImage picture = TwoColours(QSize(480, 480), Qt::red, Qt::blue);
    for (const char *format : {"jpeg", "png", "bmp"})
        QCOMPARE(DecodePicture(ImageBytes(picture, format), QSize(99, 99)).size(), QSize(99, 99));
    QCOMPARE(DecodePicture(Tga(picture, true, false), QSize(99, 99)).size(), QSize(99, 99));
    QCOMPARE(DecodePicture(Gif(QSize(30, 20), {Qt::red}), QSize(99, 99)).size(), QSize(99, 99));
}

void TestDecode::scaledDecodeIsUpright_data() {
    // Fitted into 260 x 260: the delivered size, the whole picture's upright size, and where the
    // red and blue quadrants lie in what is delivered.
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("full");
    QTest::addColumn<QPoint>("redAt");
    QTest::addColumn<QPoint>("blueAt");
    const QImage photo = Quadrants(QSize(1600, 1200));
    QTest::newRow("jpeg") << QByteArray("jpeg") << ImageBytes(photo, "jpeg") << QSize(260, 195)
                          << QSize(1600, 1200) << QPoint(65, 48) << QPoint(195, 48);
    QTest::newRow("jpeg held upright")
        << QByteArray("jpeg") << WithExifOrientation(ImageBytes(photo, "jpeg"), 6)
        << QSize(195, 260) << QSize(1200, 1600) << QPoint(146, 65) << QPoint(146, 195);
    QTest::newRow("progressive jpeg")
        << QByteArray("jpeg") << ImageBytes(photo, "jpeg", DefaultQuality, Scan::Progressive)
        << QSize(260, 195) << QSize(1600, 1200) << QPoint(65, 48) << QPoint(195, 48);
    QTest::newRow("heic") << QByteArray("heic") << Heif(Quadrants(QSize(640, 480)), HeifCodec::Hevc)
                          << QSize(260, 195) << QSize(640, 480) << QPoint(65, 48)
                          << QPoint(195, 48);
    QTest::newRow("small png, never enlarged")
        << QByteArray("png") << ImageBytes(Quadrants(QSize(100, 50)), "png") << QSize(100, 50)
        << QSize(100, 50) << QPoint(25, 12) << QPoint(75, 12);
}

void TestDecode::scaledDecodeIsUpright() {
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QSize, full);
    QFETCH(QPoint, redAt);
    QFETCH(QPoint, blueAt);
    const QImage image = DecodePicture(bytes, size);
    QCOMPARE(image.size(), size);
    QCOMPARE(DecodePicture(bytes).size(), full);
    // Scaled once by the reader, away from any edge.
    const int tolerance = qMax(ToleranceOf(format), tolerance::ScaledTwice);
    QVERIFY(ColourNear(image.pixel(redAt), Qt::red, tolerance));
    QVERIFY(ColourNear(image.pixel(blueAt), Qt::blue, tolerance));
    QVERIFY(DecodePicture(bytes.left(bytes.size() / 2), size).isNull());
}

void TestDecode::budgetServesInTurn() {
    using namespace std::chrono_literals;
    DecodeBudget budget(100);
    const auto reserve = [&budget](qint64 bytes) {
        return std::async(std::launch::async, [&budget, bytes] {
            const DecodeBudget::Reservation reservation(budget, bytes);
            return reservation.order();
        });
    };
    // Eight decodes of 40 at once. Two fit together: the first one served waits for a second to
    // join it, which only a budget that runs two at once lets happen (the wait's limit only ends
    // a test that would otherwise hang). A third never fits beside two.
    std::mutex mutex;
    std::condition_variable joined;
    int arrived = 0, alone = 0;
    std::atomic<int> holding{0}, most{0};
    std::vector<std::thread> decodes;
    for (int k = 0; k < 8; ++k)
        decodes.emplace_back([&] {
            const DecodeBudget::Reservation reservation(budget, 40);
            const int now = ++holding;
            for (int seen = most; seen < now && !most.compare_exchange_weak(seen, now);) {
            }
            {
                std::unique_lock lock(mutex);
                ++arrived;
                joined.notify_all();
                if (!joined.wait_for(lock, 30s, [&] { return arrived >= 2; }))
                    ++alone;
            }
            --holding;
        });
    for (std::thread &decode : decodes)
        decode.join();
    QCOMPARE(alone, 0);
    QCOMPARE(most.load(), 2);
    QCOMPARE(budget.inUse(), 0);
    auto first = std::make_unique<DecodeBudget::Reservation>(budget, 40);
    auto second = std::make_unique<DecodeBudget::Reservation>(budget, 40);
    std::future<quint64> third = reserve(40);
    QTRY_COMPARE(budget.waiting(), 1);
    QCOMPARE(budget.inUse(), 80);
    first.reset();
    QCOMPARE(third.get(), second->order() + 1);
    second.reset();

    // Larger than the whole budget: runs alone. Served in turn: a small one that would fit
    // waits behind a large one that does not. The order is the budget's own, counted as it
    // serves, not the order in which the served threads run on.
    auto large = std::make_unique<DecodeBudget::Reservation>(budget, 150);
    QCOMPARE(budget.inUse(), 150);
    std::future<quint64> next = reserve(60);
    QTRY_COMPARE(budget.waiting(), 1);
    QCOMPARE(budget.inUse(), 150);
    const quint64 largeOrder = large->order();
    large.reset();
    QCOMPARE(next.get(), largeOrder + 1);
    auto held = std::make_unique<DecodeBudget::Reservation>(budget, 60);
    const quint64 heldOrder = held->order();
    std::future<quint64> big = reserve(60);
    // Asked for before the small one is even started, however slowly its thread comes to it.
    QTRY_COMPARE(budget.waiting(), 1);
    std::future<quint64> small = reserve(10); // would fit beside the 60 held, but comes later
    QTRY_COMPARE(budget.waiting(), 2);
    QCOMPARE(budget.inUse(), 60);
    held.reset();
    QCOMPARE(big.get(), heldOrder + 1);
    QCOMPARE(small.get(), heldOrder + 2);
    QCOMPARE(budget.inUse(), 0);
}

void TestDecode::allocationLimit_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("admitted"); // invalid: refused
    const QByteArray jpeg = ImageBytes(TwoColours(QSize(64, 48), Qt::red, Qt::blue), "jpeg");
    QTest::newRow("54-megapixel photo") << FlatJpeg(QSize(9000, 6000), 1) << QSize(9000, 6000);
    QTest::newRow("64 x 48 data claiming 9000 x 6000")
        << WithJpegSize(jpeg, QSize(9000, 6000)) << QSize();
    QTest::newRow("jpeg 65000 x 65000") << WithJpegSize(jpeg, QSize(65000, 65000)) << QSize();
    QTest::newRow("png 100000 x 100000") << fixtures::PngHeader(QSize(100000, 100000)) << QSize();
    QByteArray gif = Gif(QSize(1, 1), {Qt::red});
    gif.replace(6, 4, QByteArray(4, char(0xFF))); // a 65535 x 65535 screen around a 1 x 1 frame
    QTest::newRow("gif 65535 x 65535") << gif << QSize();
    QTest::newRow("tga 65535 x 65535") << TgaHeader(QSize(65535, 65535)) << QSize();
    QTest::newRow("rle bmp 100000 x 100000") << Rle8Bmp(QSize(100000, 100000), 1) << QSize();
    // Its bytes at 32 bits a pixel pass 64 bits: the limit must not wrap below itself.
    QTest::newRow("rle bmp of two 31-bit sides") << Rle8Bmp(QSize(INT_MAX, INT_MAX), 1) << QSize();
}

void TestDecode::allocationLimit() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, admitted);
    QCOMPARE(DecodePicture(bytes).size(), admitted.isValid() ? admitted : QSize(0, 0));
}

void TestDecode::outcomeSaysWhy_data() {
    // What DecodePictureWithOutcome and CheckPicture say of a byte set, and the words for it.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PictureProblem>("problem");
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("checked"); // CheckPicture tells it without decoding
    const QByteArray jpeg = ImageBytes(TwoColours(QSize(64, 48), Qt::red, Qt::blue), "jpeg");
    QTest::newRow("a picture") << jpeg << PictureProblem::None << "" << true;
    QTest::newRow("no bytes") << QByteArray() << PictureProblem::Empty << "empty" << true;
    QTest::newRow("plain words") << QByteArray("plain words\n") << PictureProblem::NotAPicture
                                 << "not a picture this program reads" << true;
    QTest::newRow("12-bit jpeg") << WithJpegFrame(jpeg, 0xC0, 12) << PictureProblem::Unsupported
                                 << "a 12-bit JPEG, which this program cannot show" << true;
    QTest::newRow("lossless jpeg") << WithJpegFrame(jpeg, 0xC3, 8) << PictureProblem::Unsupported
                                   << "a lossless JPEG, which this program cannot show" << true;
    QTest::newRow("cut short") << jpeg.left(jpeg.size() / 2) << PictureProblem::Damaged
                               << "a damaged or incomplete picture" << true;
    QTest::newRow("64 x 48 data claiming 9000 x 6000")
        << WithJpegSize(jpeg, QSize(9000, 6000)) << PictureProblem::Damaged
        << "a damaged or incomplete picture" << true;
    QTest::newRow("no quantisation tables, seen only by decoding")
        << WithoutSegments(jpeg, 0xDB) << PictureProblem::Damaged
        << "a damaged or incomplete picture" << false;
    QTest::newRow("a whole png too big to show")
        << HugePng(QSize(20000, 20000)) << PictureProblem::TooBig
        << "too big to show (20000 x 20000)" << true;
}

void TestDecode::outcomeSaysWhy() {
    QFETCH(QByteArray, bytes);
    QFETCH(PictureProblem, problem);
    QFETCH(QString, words);
    QFETCH(bool, checked);
    const DecodedPicture decoded = DecodePictureWithOutcome(bytes);
    QCOMPARE(decoded.outcome.problem, problem);
    QCOMPARE(decoded.image.isNull(), problem != PictureProblem::None);
    QCOMPARE(DescribePictureProblem(decoded.outcome), words);
    if (problem == PictureProblem::TooBig)
        QCOMPARE(decoded.outcome.size, QSize(20000, 20000));
    const DecodeOutcome check = CheckPicture(bytes);
    QCOMPARE(check.problem, checked ? problem : PictureProblem::None);
    // The picture as DecodePicture gives it, null exactly when there is a problem.
    QCOMPARE(DecodePicture(bytes).isNull(), problem != PictureProblem::None);
}

void TestDecode::truncatedBmpGivesNothing() {
    const QByteArray bmp = ImageBytes(TwoColours(QSize(64, 64), Qt::red, Qt::blue), "bmp");
    QVERIFY(!DecodePicture(bmp).isNull());
    QVERIFY(DecodePicture(bmp.left(bmp.size() - 1)).isNull());
    QVERIFY(DecodePicture(bmp.left(bmp.size() / 2)).isNull());
    QVERIFY(DecodePicture(bmp.left(60)).isNull());
}

void TestDecode::runLengthBmpSkippedPixelsAreCleared() {
    const QSize size(64, 64);
    for (int round = 0; round < 4; ++round) {
        DirtyTheHeap(std::size_t(size.width()) * size.height());
        const QImage image = DecodePicture(Rle8Bmp(size, 3));
        QCOMPARE(image.size(), size);
        // Bottom row: three red pixels from the file, then nothing the file supplied.
        QCOMPARE(QColor(image.pixel(0, 63)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(2, 63)), QColor(Qt::red));
        for (const QPoint at : {QPoint(3, 63), QPoint(0, 0), QPoint(63, 0), QPoint(30, 30)})
            QCOMPARE(image.pixel(at), qRgb(0, 0, 0));
    }
}

void TestDecode::jpegScanCount_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    const QImage picture = TwoColours(QSize(64, 64), Qt::red, Qt::blue);
    const QByteArray baseline = ImageBytes(picture, "jpeg");
    QTest::newRow("baseline") << baseline << 1 << 1;
    QTest::newRow("progressive") << ImageBytes(picture, "jpeg", DefaultQuality, Scan::Progressive)
                                 << 2 << 20;
    QTest::newRow("markers inside metadata")
        << WithFakeScanMarkersInMetadata(baseline, 5000) << 1 << 1;
    QTest::newRow("two pictures, first counted") << baseline + baseline << 1 << 1;
    QTest::newRow("not a jpeg") << QByteArray("\xFF\xDA\xFF\xDA", 4) << 0 << 0;
}

void TestDecode::jpegScanCount() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, low);
    QFETCH(int, high);
    const int scans = ReadJpegInfo(bytes, MaxJpegScans).scans;
    QVERIFY2(scans >= low && scans <= high, qPrintable(QString::number(scans)));
}

void TestDecode::manyScanJpegRefused() {
    const QImage picture = TwoColours(QSize(64, 64), Qt::red, Qt::blue);
    const QByteArray progressive = ImageBytes(picture, "jpeg", DefaultQuality, Scan::Progressive);
    const QByteArray hostile = WithRepeatedLastScan(progressive, 3000);
    QCOMPARE(ReadJpegInfo(hostile, MaxJpegScans).scans, MaxJpegScans + 1);
    QVERIFY(!QImage::fromData(hostile).isNull()); // Qt alone would spend its time on it
    QVERIFY(DecodePicture(hostile).isNull());
    QVERIFY(!DecodePicture(WithRepeatedLastScan(progressive, 100)).isNull());
}

void TestDecode::flatJpegsAdmitted_data() {
    // The check of the size against the byte count, on real flat pictures as libjpeg-turbo
    // writes them at their smallest (optimised tables): a phone's 1512 x 2688 photo of a flat
    // wall, alone and as the base picture of an Ultra HDR file, is a few tens of kilobytes.
    QTest::addColumn<QByteArray>("bytes");
    const QSize size(1512, 2688);
    QImage wall(size, QImage::Format_RGB32);
    wall.fill(QColor(200, 210, 220));
    const auto smallest = [](const QImage &image, Scan scan, int quality) {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(quality);
        writer.setOptimizedWrite(true);
        writer.setProgressiveScanWrite(scan == Scan::Progressive);
        writer.write(image);
        return out;
    };
    for (const Scan scan : {Scan::Sequential, Scan::Progressive})
        for (const int quality : {10, 90})
            QTest::addRow("%s, quality %d",
                          scan == Scan::Progressive ? "progressive" : "sequential", quality)
                << smallest(wall, scan, quality);
    QTest::newRow("grey") << smallest(wall.convertToFormat(QImage::Format_Grayscale8),
                                      Scan::Sequential, 10);
    QImage gain(size / 4, QImage::Format_Grayscale8);
    gain.fill(128);
    QTest::newRow("ultra hdr") << UltraHdr(smallest(wall, Scan::Sequential, 10),
                                           smallest(gain, Scan::Sequential, 10));
}

void TestDecode::flatJpegsAdmitted() {
    QFETCH(QByteArray, bytes);
    const JpegInfo info = ReadJpegInfo(bytes, MaxJpegScans);
    QVERIFY(info.plausible(bytes.size()));
    const QImage full = DecodePicture(bytes);
    QCOMPARE(full.size(), QSize(1512, 2688));
    // The base picture, not the gain map: the wall's colour (as coarse as its quality).
    QVERIFY(ColourNear(full.pixel(756, 1344), full.pixel(0, 0), tolerance::Identical));
    QVERIFY(qAbs(qRed(full.pixel(756, 1344)) - 200) <= 12);
}

QTEST_GUILESS_MAIN(TestDecode)
#include "tst_decode.moc"
