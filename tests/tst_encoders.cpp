// The JPEG and GIF encoders judged by their results: the decoded pixels against the lossless
// picture they were made from (the default canvas as the export captures it, and pictures drawn
// here), the structure the formats promise, and the sizes they cannot hold.

#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "compose/capture.h"
#include "compose/export.h"
#include "pack/pictureex.h"
#include "pictures/encoders.h"
#include "pictures/nearestcolour.h"
#include "runtime/rundirectory.h"
#include "support/imagecompare.h"
#include "ui/mainwindow.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <climits>
#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(PictureFormat)
Q_DECLARE_METATYPE(std::vector<QRgb>)

using namespace support;

namespace {
QImage toRgb(const QImage &image) {
    return image.convertToFormat(QImage::Format_RGB888);
}

// How far, on average over 8 x 8 blocks and channels, a block's mean strays from the original's.
// A dither's noise cancels within a block; a band, a whole area one level off, does not.
double blockMeanError(const QImage &a, const QImage &b) {
    constexpr int Block = 8;
    double total = 0;
    int blocks = 0;
    for (int top = 0; top + Block <= a.height(); top += Block) {
        for (int left = 0; left + Block <= a.width(); left += Block) {
            for (int c = 0; c < 3; ++c) {
                int difference = 0;
                for (int y = top; y < top + Block; ++y) {
                    const uchar *p = a.constScanLine(y) + 3 * left + c;
                    const uchar *q = b.constScanLine(y) + 3 * left + c;
                    for (int x = 0; x < Block; ++x)
                        difference += p[3 * x] - q[3 * x];
                }
                total += std::abs(difference) / double(Block * Block);
                ++blocks;
            }
        }
    }
    return total / blocks;
}

// Decoded by Qt's reader, which must take the bytes as the format named; RGB888.
QImage decode(const QByteArray &bytes, const QByteArray &format) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (reader.format() != format)
        return {};
    return toRgb(reader.read());
}

// 260 x 260, red across, green down, blue along the diagonal, each from the first level to the
// second: thousands of colours in smooth ramps.
QImage ramp(int redFrom, int redTo, int greenFrom, int greenTo, int blueFrom, int blueTo) {
    QImage image(260, 260, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double u = x / 259.0, v = y / 259.0;
            image.setPixel(x, y,
                           qRgb(qRound(redFrom + (redTo - redFrom) * u),
                                qRound(greenFrom + (greenTo - greenFrom) * v),
                                qRound(blueFrom + (blueTo - blueFrom) * (u + v) / 2)));
        }
    }
    return image;
}

// Thin saturated lines on white, what chroma subsampling smears; antialiased, or in their four
// colours and white alone.
QImage saturatedLines(bool antialiased) {
    QImage image(260, 260, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    const QColor colours[] = {QColor(230, 40, 20), QColor(20, 60, 220), QColor(30, 170, 40),
                              QColor(250, 200, 0)};
    for (int i = 0; i < 40; ++i) {
        painter.setPen(QPen(colours[i % 4], 1 + i % 2));
        painter.drawLine(0, 6 * i + 3, 259, 6 * i + 3 + (i % 3) * 20);
    }
    return image;
}

int distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

std::vector<QRgb> randomColours(int count, quint32 seed) {
    QRandomGenerator random(seed);
    std::vector<QRgb> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back(random.generate() | 0xff000000);
    return colours;
}
} // namespace

class TestEncoders : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

private slots:
    void initTestCase() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        SetRunDirectory(folder->path());
        InitPictureStore();
    }

    void cleanupTestCase() { ReleasePictureStore(); }

    // The default canvas as the export writes it, against its lossless capture: JPEG keeps the
    // saturated outlines of the excavator, the GIF shows no bands.
    void defaultCanvasQuality_data() {
        QTest::addColumn<PictureFormat>("format");
        QTest::addColumn<QByteArray>("readerFormat");
        QTest::addColumn<double>("minimumPsnr");
        QTest::newRow("JPEG") << PictureFormat::Jpeg << QByteArray("jpeg") << 40.0;
        QTest::newRow("GIF") << PictureFormat::Gif << QByteArray("gif") << 38.0;
    }

    void defaultCanvasQuality() {
        QFETCH(PictureFormat, format);
        QFETCH(QByteArray, readerFormat);
        QFETCH(double, minimumPsnr);
        const std::unique_ptr<MainWindow> window(OpenMainWindow());
        QVERIFY(window);
        const PictureEx *canvas = window->canvas;
        const QImage capture = CaptureWindowImage(canvas, canvas->width(), canvas->height());
        QCOMPARE(capture.size(), QSize(260, 260));

        const QImage written = decode(EncodeCanvas(*window, format), readerFormat);
        QCOMPARE(written.size(), capture.size());
        const double measured = Psnr(written, capture);
        QVERIFY2(measured >= minimumPsnr, qPrintable(QString::number(measured)));
    }

    // A picture of many colours comes out as a GIF with a full 256-entry colour table that Qt
    // reads, its pixels in at most 256 colours, and smooth ramps keep their local averages
    // instead of breaking into bands. The sky is a narrow ramp of light blues, as in a photo.
    void gifRampsDoNotBand_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<double>("minimumPsnr");
        QTest::addColumn<double>("maximumBlockError");
        QTest::newRow("sky") << ramp(90, 160, 150, 215, 235, 255) << 42.0 << 0.25;
        QTest::newRow("every hue") << ramp(0, 255, 0, 255, 60, 200) << 31.0 << 0.8;
    }

    void gifRampsDoNotBand() {
        QFETCH(QImage, image);
        QFETCH(double, minimumPsnr);
        QFETCH(double, maximumBlockError);
        QVERIFY(ColourCount(image) > 256); // the encoder has to choose

        const QByteArray bytes = EncodePicture(image, PictureFormat::Gif);
        QVERIFY(bytes.startsWith("GIF8"));
        QCOMPARE(bytes.size() > 13, true);
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 6), quint16(260));
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 8), quint16(260));
        // The screen's packed byte: a global colour table of 2^(7 + 1) entries.
        QCOMPARE(uchar(bytes[10]) & 0x87, 0x87);

        const QImage written = decode(bytes, "gif");
        QCOMPARE(written.size(), image.size());
        QVERIFY(ColourCount(written) <= 256);
        const double measured = Psnr(written, image);
        QVERIFY2(measured >= minimumPsnr, qPrintable(QString::number(measured)));
        const double banding = blockMeanError(written, image);
        QVERIFY2(banding <= maximumBlockError, qPrintable(QString::number(banding)));
    }

    // A picture of no more than 256 colours keeps every pixel exactly: the palette is its own
    // colours and no error is spread.
    void gifOfFewColoursIsExact_data() {
        QTest::addColumn<QImage>("image");
        QTest::newRow("one colour") << [] {
            QImage image(31, 17, QImage::Format_RGB888);
            image.fill(QColor(250, 251, 252));
            return image;
        }();
        QTest::newRow("five colours in lines") << saturatedLines(false);
        QTest::newRow("256 random colours") << [] {
            QImage image(16, 16, QImage::Format_RGB888);
            const std::vector<QRgb> colours = randomColours(256, 5);
            for (int i = 0; i < 256; ++i)
                image.setPixel(i % 16, i / 16, colours[size_t(i)]);
            return image;
        }();
    }

    void gifOfFewColoursIsExact() {
        QFETCH(QImage, image);
        QVERIFY(ColourCount(image) <= 256);
        const QImage written = decode(EncodePicture(image, PictureFormat::Gif), "gif");
        QCOMPARE(written.size(), image.size());
        QCOMPARE(Psnr(written, toRgb(image)), double(INFINITY));
    }

    // No chroma subsampling: thin saturated lines keep their colour (4:2:0 halves the colour
    // resolution and reaches about 20 dB here).
    void jpegKeepsThinSaturatedLines() {
        const QImage image = saturatedLines(true);
        const QImage written = decode(EncodePicture(image, PictureFormat::Jpeg), "jpeg");
        QCOMPARE(written.size(), image.size());
        const double measured = Psnr(written, image);
        QVERIFY2(measured >= 33.0, qPrintable(QString::number(measured)));
    }

    // What the format cannot hold gives no bytes, and the program goes on: JPEG's limit is
    // found by the library, which must get out of its own error without ending the process.
    void sizesTheFormatCannotHold_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<PictureFormat>("format");
        QTest::newRow("JPEG 65501 wide")
            << QImage(65501, 1, QImage::Format_RGB888) << PictureFormat::Jpeg;
        QTest::newRow("GIF 65536 high")
            << QImage(1, 65536, QImage::Format_RGB888) << PictureFormat::Gif;
        QTest::newRow("JPEG null") << QImage() << PictureFormat::Jpeg;
        QTest::newRow("GIF null") << QImage() << PictureFormat::Gif;
    }

    void sizesTheFormatCannotHold() {
        QFETCH(QImage, image);
        QFETCH(PictureFormat, format);
        if (!image.isNull())
            image.fill(Qt::red);
        QCOMPARE(EncodePicture(image, format), QByteArray());
        // and the encoder still works afterwards
        QImage small(8, 8, QImage::Format_RGB888);
        small.fill(Qt::blue);
        QVERIFY(!EncodePicture(small, format).isEmpty());
    }

    // The nearest palette entry is found exactly, whatever the palette's shape, for colours
    // all over the cube (a lattice, then random ones).
    void nearestColourIsExact_data() {
        QTest::addColumn<std::vector<QRgb>>("palette");
        QTest::newRow("one entry") << std::vector<QRgb>{qRgb(10, 200, 30)};
        QTest::newRow("256 alike") << std::vector<QRgb>(256, qRgb(128, 64, 32));
        std::vector<QRgb> greys;
        for (int i = 0; i < 256; ++i)
            greys.push_back(qRgb(i, i, i));
        QTest::newRow("a grey line") << greys;
        std::vector<QRgb> corners;
        for (int i = 0; i < 256; ++i)
            corners.push_back(i % 2 ? qRgb(255 - i % 7, 255, 250 - i % 5) : qRgb(i % 3, 0, i % 9));
        QTest::newRow("two far clusters") << corners;
        QTest::newRow("5 random") << randomColours(5, 7);
        QTest::newRow("256 random") << randomColours(256, 11);
    }

    void nearestColourIsExact() {
        QFETCH(std::vector<QRgb>, palette);
        const NearestColour nearest(palette);
        std::vector<QRgb> colours = randomColours(4000, 3);
        for (int r = 0; r < 256; r += 15)
            for (int g = 0; g < 256; g += 15)
                for (int b = 0; b < 256; b += 15)
                    colours.push_back(qRgb(r, g, b));
        // asked twice, so that answers from the cache are checked too
        for (int round = 0; round < 2; ++round) {
            for (const QRgb c : colours) {
                const int found = nearest.find(qRed(c), qGreen(c), qBlue(c));
                QVERIFY(found >= 0 && size_t(found) < palette.size());
                int best = INT_MAX;
                for (const QRgb entry : palette)
                    best = std::min(best, distance(entry, c));
                if (distance(palette[size_t(found)], c) != best)
                    QFAIL(qPrintable(QStringLiteral("%1: found %2 at %3, nearest at %4")
                                         .arg(QString::number(c & 0xffffff, 16))
                                         .arg(found)
                                         .arg(distance(palette[size_t(found)], c))
                                         .arg(best)));
            }
        }
    }
};

QTEST_MAIN(TestEncoders)
#include "tst_encoders.moc"
