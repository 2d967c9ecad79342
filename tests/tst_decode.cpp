// The one picture decoder: which formats it reads, how it turns photos upright, and what it
// refuses before any reader is let loose on the bytes.

#include "picturefixtures.h"
#include "pictures/decode.h"
#include "pictures/decodechecks.h"
#include "support/imagebytes.h"
#include "support/imagecompare.h"

#include <QImageReader>
#include <QtTest>

#include <cstdlib>
#include <cstring>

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

} // namespace

class TestDecode : public QObject {
    Q_OBJECT
private slots:
    void readsTheFormats_data();
    void readsTheFormats();
    void refusesOtherFormats_data();
    void refusesOtherFormats();
    void gifGivesItsFirstFrame();
    void tgaOrigins_data();
    void tgaOrigins();
    void exifOrientationTurnsUpright_data();
    void exifOrientationTurnsUpright();
    void scaledSizeIsExact();
    void allocationLimit_data();
    void allocationLimit();
    void truncatedBmpGivesNothing();
    void runLengthBmpSkippedPixelsAreCleared();
    void jpegScanCount_data();
    void jpegScanCount();
    void manyScanJpegRefused();
};

void TestDecode::readsTheFormats_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QImage picture = TwoColours(QSize(40, 30), Qt::red, Qt::blue);
    QTest::newRow("jpeg") << ImageBytes(picture, "jpeg");
    QTest::newRow("progressive jpeg")
        << ImageBytes(picture, "jpeg", DefaultQuality, Scan::Progressive);
    QTest::newRow("png") << ImageBytes(picture, "png");
    QTest::newRow("bmp") << ImageBytes(picture, "bmp");
    QTest::newRow("tga uncompressed") << Tga(picture, false, false);
    QTest::newRow("tga run-length") << Tga(picture, true, false);
}

void TestDecode::readsTheFormats() {
    QFETCH(QByteArray, bytes);
    const QImage image = DecodePicture(bytes);
    QCOMPARE(image.size(), QSize(40, 30));
    QVERIFY(ColourNear(image.pixel(5, 15), Qt::red, tolerance::Jpeg));
    QVERIFY(ColourNear(image.pixel(35, 15), Qt::blue, tolerance::Jpeg));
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
    if (bytes.isEmpty())
        QSKIP("no writer for this format here");
    QVERIFY(!QImage::fromData(bytes).isNull()); // Qt itself would read it
    QVERIFY(DecodePicture(bytes).isNull());
    QVERIFY(DecodePicture(QByteArray("not a picture at all")).isNull());
    QVERIFY(DecodePicture(QByteArray()).isNull());
}

void TestDecode::gifGivesItsFirstFrame() {
    const QByteArray gif = Gif(QSize(6, 4), {Qt::red, Qt::blue, Qt::green});
    const QImage image = DecodePicture(gif);
    QCOMPARE(image.size(), QSize(6, 4));
    QVERIFY(ColourNear(image.pixel(0, 0), Qt::red, tolerance::SameRendering));
    QVERIFY(ColourNear(image.pixel(5, 3), Qt::red, tolerance::SameRendering));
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

void TestDecode::exifOrientationTurnsUpright_data() {
    // A wide picture, red on the left; how it must look once turned as its EXIF says.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("redAt");
    QTest::newRow("1, as stored") << 1 << QSize(40, 20) << QPoint(5, 10);
    QTest::newRow("3, upside down") << 3 << QSize(40, 20) << QPoint(35, 10);
    QTest::newRow("6, phone held upright") << 6 << QSize(20, 40) << QPoint(10, 5);
    QTest::newRow("8, turned the other way") << 8 << QSize(20, 40) << QPoint(10, 35);
}

void TestDecode::exifOrientationTurnsUpright() {
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(QPoint, redAt);
    const QByteArray jpeg = ImageBytes(TwoColours(QSize(40, 20), Qt::red, Qt::blue), "jpeg");
    const QImage image = DecodePicture(WithExifOrientation(jpeg, orientation));
    QCOMPARE(image.size(), size);
    QVERIFY(ColourNear(image.pixel(redAt), Qt::red, tolerance::Jpeg));
    const QPoint mirrored(size.width() - 1 - redAt.x(), size.height() - 1 - redAt.y());
    QVERIFY(ColourNear(image.pixel(mirrored), Qt::blue, tolerance::Jpeg));
    // Decoded straight to a size, the size is that of the upright picture.
    const QSize half = size / 2;
    const QImage scaled = DecodePicture(WithExifOrientation(jpeg, orientation), half);
    QCOMPARE(scaled.size(), half);
    QVERIFY(ColourNear(scaled.pixel(redAt / 2), Qt::red, tolerance::Jpeg));
}

void TestDecode::scaledSizeIsExact() {
    const QImage picture = TwoColours(QSize(480, 480), Qt::red, Qt::blue);
    for (const char *format : {"jpeg", "png", "bmp"})
        QCOMPARE(DecodePicture(ImageBytes(picture, format), QSize(99, 99)).size(), QSize(99, 99));
    QCOMPARE(DecodePicture(Tga(picture, true, false), QSize(99, 99)).size(), QSize(99, 99));
    QCOMPARE(DecodePicture(Gif(QSize(30, 20), {Qt::red}), QSize(99, 99)).size(), QSize(99, 99));
}

void TestDecode::allocationLimit_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("admitted"); // invalid: refused
    const QByteArray jpeg = ImageBytes(TwoColours(QSize(64, 48), Qt::red, Qt::blue), "jpeg");
    QTest::newRow("54-megapixel photo")
        << WithJpegSize(jpeg, QSize(9000, 6000)) << QSize(9000, 6000);
    QTest::newRow("jpeg 65000 x 65000") << WithJpegSize(jpeg, QSize(65000, 65000)) << QSize();
    QTest::newRow("png 100000 x 100000") << PngHeader(QSize(100000, 100000)) << QSize();
    QByteArray gif = Gif(QSize(1, 1), {Qt::red});
    gif.replace(6, 4, QByteArray(4, char(0xFF))); // a 65535 x 65535 screen around a 1 x 1 frame
    QTest::newRow("gif 65535 x 65535") << gif << QSize();
    QTest::newRow("tga 65535 x 65535") << TgaHeader(QSize(65535, 65535)) << QSize();
    QTest::newRow("rle bmp 100000 x 100000") << Rle8Bmp(QSize(100000, 100000), 1) << QSize();
}

void TestDecode::allocationLimit() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, admitted);
    QCOMPARE(DecodePicture(bytes).size(), admitted.isValid() ? admitted : QSize(0, 0));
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
    const int scans = CountJpegScans(bytes, MaxJpegScans);
    QVERIFY2(scans >= low && scans <= high, qPrintable(QString::number(scans)));
}

void TestDecode::manyScanJpegRefused() {
    const QImage picture = TwoColours(QSize(64, 64), Qt::red, Qt::blue);
    const QByteArray progressive = ImageBytes(picture, "jpeg", DefaultQuality, Scan::Progressive);
    const QByteArray hostile = WithRepeatedLastScan(progressive, 3000);
    QCOMPARE(CountJpegScans(hostile, MaxJpegScans), MaxJpegScans + 1);
    QVERIFY(!QImage::fromData(hostile).isNull()); // Qt alone would spend its time on it
    QVERIFY(DecodePicture(hostile).isNull());
    QVERIFY(!DecodePicture(WithRepeatedLastScan(progressive, 100)).isNull());
}

QTEST_GUILESS_MAIN(TestDecode)
#include "tst_decode.moc"
