/*
 * Checks a group of pictures that are loaded from encoded bytes, stretched to the group's size and
 * reached through handles. Positions count from 1 and are turned into a handle, and the handle
 * into an image; -1 stands for a failed load or a position without a picture. Each test
 * initialises a group of its own, and loads succeed only between PictureGroupCreate and
 * PictureGroupDestroy. The data rows cover which position a load takes, while the other tests
 * cover stored alpha, unknown handles and emptying the group.
 */
#include "pack/groupphotoex.h"
#include "support/imagebytes.h"
#include "support/imagecompare.h"

#include <QTest>

using namespace support;

namespace {
const QColor Loaded(220, 30, 30);
const QColor Earlier(30, 200, 30);

// The format holds alpha unmultiplied, so a half-transparent colour goes into the PNG as given and
// any multiplying is the group's work.
QImage filled(QSize size, const QColor &colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A 1 x 1 GIF whose one pixel is red (Qt has no GIF writer).
QByteArray redGif() {
    static const unsigned char bytes[] = {'G',  'I',  'F',  '8',  '9',  'a',  0x01, 0x00, 0x01,
                                          0x00, 0x80, 0x00, 0x00, 0xDC, 0x1E, 0x1E, 0x00, 0x00,
                                          0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01,
                                          0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    // The length is passed because the data contains zero bytes, at which a plain C string would
    // end.
    return QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

// The raw 32-bit word of a pixel, as stored (premultiplied for that format).
QRgb storedPixel(const QImage &image, int x, int y) {
    // Reads the memory directly because QImage::pixel() would convert a premultiplied pixel back
    // to plain colour and hide what is being checked.
    return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
}
} // namespace

class TestPictureGroup : public QObject {
    Q_OBJECT

private slots:
    void load_data();
    void load();
    void premultipliedAlpha();
    void handlesOutsideThePictures();
    void createEmptiesAndDestroyInitialises();
};

void TestPictureGroup::load_data() {
    QTest::addColumn<bool>("created");
    QTest::addColumn<int>("earlier"); // pictures in the group before the load
    QTest::addColumn<QByteArray>("bytes");
    // The position asked for, which may lie outside the group; result is the position the picture
    // really took, or -1.
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("result");

    const QByteArray png = ImageBytes(filled({40, 30}, Loaded), "PNG");
    QTest::newRow("not created") << false << 0 << png << 1 << -1;
    QTest::newRow("empty bytes") << true << 2 << QByteArray() << 1 << -1;
    QTest::newRow("undecodable bytes") << true << 2 << QByteArray("not a picture") << 1 << -1;
    // Asks for position 2, which is taken, so a failed load must also leave the picture there as
    // it was.
    QTest::newRow("truncated header") << true << 2 << png.left(20) << 2 << -1;
    QTest::newRow("replace the first") << true << 3 << png << 1 << 1;
    QTest::newRow("replace the last") << true << 3 << png << 3 << 3;
    QTest::newRow("count + 1 appends") << true << 3 << png << 4 << 4;
    // The picture goes right after the last one, at 4, and no gap is left up to 10.
    QTest::newRow("far beyond appends") << true << 3 << png << 10 << 4;
    QTest::newRow("zero appends") << true << 3 << png << 0 << 4;
    QTest::newRow("negative appends") << true << 3 << png << -2 << 4;
    QTest::newRow("first into empty") << true << 0 << png << 1 << 1;
    QTest::newRow("i beyond an empty group") << true << 0 << png << 7 << 1;
    QTest::newRow("jpeg") << true << 1 << ImageBytes(filled({480, 480}, Loaded), "JPEG") << 5 << 2;
    QTest::newRow("bmp") << true << 1 << ImageBytes(filled({17, 9}, Loaded), "BMP") << 1 << 1;
    QTest::newRow("gif") << true << 1 << redGif() << 2 << 2;
    QTest::newRow("wide picture stretched")
        << true << 0 << ImageBytes(filled({300, 20}, Loaded), "PNG") << 1 << 1;
    QTest::newRow("tall picture stretched")
        << true << 0 << ImageBytes(filled({3, 500}, Loaded), "PNG") << 1 << 1;
}

void TestPictureGroup::load() {
    QFETCH(bool, created);
    QFETCH(int, earlier);
    QFETCH(QByteArray, bytes);
    QFETCH(int, i);
    QFETCH(int, result);

    GroupphotoEx group;
    PictureGroupInit(group);
    // Without this call the group has no size to stretch to, and the load under test must return
    // -1.
    if (created)
        PictureGroupCreate(group, 99, 99);
    const QByteArray earlierBytes = ImageBytes(filled({10, 10}, Earlier), "PNG");
    // Positions from 101 up lie beyond the group, so each load appends and returns 1, 2, 3 in
    // turn.
    for (int k = 1; k <= earlier; ++k)
        QCOMPARE(PictureGroupLoadFromBytes(group, earlierBytes, k + 100), k);
    QVector<int> handlesBefore;
    for (int k = 1; k <= earlier; ++k)
        handlesBefore << PictureGroupGetHandle(group, k);

    QCOMPARE(PictureGroupLoadFromBytes(group, bytes, i), result);

    // Only an append adds a picture. With 3 earlier ones, result 4 gives 4, result 3 replaces and
    // leaves 3, and -1 leaves 3 as well.
    const int countAfter = result > earlier ? earlier + 1 : earlier;
    QCOMPARE(int(group.pictures.size()), countAfter);
    for (int k = 1; k <= countAfter; ++k) {
        const int handle = PictureGroupGetHandle(group, k);
        QVERIFY(handle != -1);
        const QImage picture = PictureGroupImage(group, handle);
        QCOMPARE(picture.size(), QSize(99, 99));
        QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
        // After a failed load result is -1, which matches no k, so every picture must still have
        // the earlier colour.
        const QColor expected = k == result ? Loaded : Earlier;
        // Stretched over the whole size, the proportions not kept: corners and centre filled.
        for (const QPoint p : {QPoint(0, 0), QPoint(98, 98), QPoint(49, 49), QPoint(98, 0)})
            QVERIFY2(ColourNear(picture.pixel(p), expected, tolerance::Jpeg),
                     qPrintable(QString::number(k)));
        if (k == result) {
            // A replacement gets a fresh handle too, so one kept from before cannot show the new
            // picture by mistake.
            QVERIFY(!handlesBefore.contains(handle));
            if (k <= earlier) // the replaced picture's handle no longer names anything
                QVERIFY(PictureGroupImage(group, handlesBefore[k - 1]).isNull());
        } else {
            // Loading leaves the handles of the other pictures alone. The index stays in range,
            // since a k beyond the earlier pictures is always the appended one.
            QCOMPARE(handle, handlesBefore[k - 1]);
        }
    }
}

void TestPictureGroup::premultipliedAlpha() {
    GroupphotoEx group;
    PictureGroupInit(group);
    PictureGroupCreate(group, 99, 99);
    const int k = PictureGroupLoadFromBytes(
        group, ImageBytes(filled({20, 20}, QColor(200, 100, 0, 128)), "PNG"), 1);
    const QRgb stored =
        storedPixel(PictureGroupImage(group, PictureGroupGetHandle(group, k)), 50, 50);
    // Alpha stays 128 while the colours are scaled by it: 200 * 128 / 255 is about 100 and 100 *
    // 128 / 255 about 50, with 1 allowed for rounding.
    QCOMPARE(qAlpha(stored), 128);
    QVERIFY(qAbs(qRed(stored) - 100) <= 1);
    QVERIFY(qAbs(qGreen(stored) - 50) <= 1);
}

void TestPictureGroup::handlesOutsideThePictures() {
    GroupphotoEx group;
    PictureGroupInit(group);
    PictureGroupCreate(group, 99, 99);
    PictureGroupLoadFromBytes(group, ImageBytes(filled({5, 5}, Loaded), "PNG"), 1);
    // The group holds one picture, so 0 and 2 are the nearest positions on either side of it.
    for (const int k : {-1, 0, 2, 1000})
        QCOMPARE(PictureGroupGetHandle(group, k), -1);
    QVERIFY(PictureGroupImage(group, -1).isNull());
    QVERIFY(PictureGroupImage(group, 0).isNull());
    // One past the only handle given out: a number near a real handle must not find a picture.
    QVERIFY(PictureGroupImage(group, PictureGroupGetHandle(group, 1) + 1).isNull());
}

void TestPictureGroup::createEmptiesAndDestroyInitialises() {
    GroupphotoEx group;
    PictureGroupInit(group);
    PictureGroupCreate(group, 99, 99);
    const QByteArray png = ImageBytes(filled({5, 5}, Loaded), "PNG");
    PictureGroupLoadFromBytes(group, png, 1);
    const int oldHandle = PictureGroupGetHandle(group, 1);

    // Creating again drops the pictures: position 1 is empty, the old handle names nothing, and
    // the next load starts at 1 again.
    PictureGroupCreate(group, 99, 99);
    QCOMPARE(PictureGroupGetHandle(group, 1), -1);
    QVERIFY(PictureGroupImage(group, oldHandle).isNull());
    QCOMPARE(PictureGroupLoadFromBytes(group, png, 1), 1);

    PictureGroupDestroy(group);
    QCOMPARE(PictureGroupGetHandle(group, 1), -1);
    // A destroyed group refuses loads just like one that was never created.
    QCOMPARE(PictureGroupLoadFromBytes(group, png, 1), -1);
}

// QImage and its readers need no window system, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPictureGroup)
#include "tst_picturegroup.moc"
