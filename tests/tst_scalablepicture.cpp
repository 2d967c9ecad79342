// A picture shown at many sizes: each size looks as if scaled from the whole picture, while the
// picture is decoded, and kept, only as large as the sizes that matter need.

#include "pictures/decode.h"
#include "pictures/picturelevels.h"
#include "pictures/reduceddecode.h"
#include "pictures/scalablepicture.h"
#include "support/imagebytes.h"
#include "support/imagecompare.h"
#include "support/picturefixtures.h"

#include <QTest>

using namespace fixtures;
using namespace support;

namespace {
// What scaling the whole picture straight to the size gives: the reference for every size.
QImage fromTheWhole(const QImage &whole, QSize size) {
    return whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Same to the eye: a level or two apart on average, no softer by more than 5%. (Scaled from a
// copy only as large as the target, the same pictures lose 10 to 15%.)
void verifyLooksTheSame(const QImage &shown, const QImage &reference) {
    QCOMPARE(shown.size(), reference.size());
    const double difference = MeanLevelDifference(shown, reference);
    QVERIFY2(difference <= 2, qPrintable(QString::number(difference)));
    const double sharpness = Sharpness(shown) / Sharpness(reference);
    QVERIFY2(sharpness >= 0.95, qPrintable(QString::number(sharpness)));
}
} // namespace

class TestScalablePicture : public QObject {
    Q_OBJECT
private slots:
    void smallerSizesLookScaledFromTheWhole_data();
    void smallerSizesLookScaledFromTheWhole();
    void reducedOnlyWhereLarge_data();
    void reducedOnlyWhereLarge();
    void reducedPictureFallsBackOnTheFile();
    void aSizeShowsTheSamePixelsHoweverReached_data();
    void aSizeShowsTheSamePixelsHoweverReached();
    void levelsKeepDecodesByBytesAndSize();
    void reducedSize_data();
    void reducedSize();
};

void TestScalablePicture::smallerSizesLookScaledFromTheWhole_data() {
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QSize>("target");
    for (const QSize natural : {QSize(2000, 1500), QSize(1203, 901)}) {
        const QString name = QStringLiteral("%1 x %2 ").arg(natural.width()).arg(natural.height());
        for (const QSize target :
             {QSize(66, 65), QSize(6, 65), QSize(130, 100), QSize(260, 195), QSize(500, 40)}) {
            QTest::newRow(qPrintable(
                name + QStringLiteral("at %1 x %2").arg(target.width()).arg(target.height())))
                << natural << target;
        }
    }
}

// Each size is scaled from a copy large enough to look the same as scaling the whole picture.
void TestScalablePicture::smallerSizesLookScaledFromTheWhole() {
    QFETCH(QSize, natural);
    QFETCH(QSize, target);
    const QImage whole = PhotoLike(natural);
    const ScalablePicture picture(QByteArray(), whole);
    verifyLooksTheSame(picture.scaledDown(target), fromTheWhole(whole, target));
    QCOMPARE(picture.naturalSize(), natural);
}

void TestScalablePicture::reducedOnlyWhereLarge_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("natural"); // as shown, upright
    QTest::addColumn<bool>("reduced");
    const QImage large = PhotoLike(QSize(2400, 1800));
    QTest::newRow("large jpeg") << ImageBytes(large, "jpeg") << QSize(2400, 1800) << true;
    QTest::newRow("large png") << ImageBytes(large, "png") << QSize(2400, 1800) << true;
    QTest::newRow("large jpeg turned by exif")
        << WithExifOrientation(ImageBytes(large, "jpeg"), 6) << QSize(1800, 2400) << true;
    // Sides that do not divide: the reader decodes a fraction straight only when asked for the
    // fraction's sides rounded down, and otherwise the whole, then scales it (3.4 times the work).
    QTest::newRow("large jpeg of odd sides")
        << ImageBytes(PhotoLike(QSize(2401, 1801)), "jpeg") << QSize(2401, 1801) << true;
    QTest::newRow("small jpeg") << ImageBytes(PhotoLike(QSize(600, 450)), "jpeg") << QSize(600, 450)
                                << false;
    QTest::newRow("undecodable") << QByteArray(500000, 'x') << QSize() << false;
}

// Decoded for sizes up to 130 x 130: a large picture comes out at least four times that, with
// its own proportions, and shows at every smaller size as the whole would; a small one whole.
void TestScalablePicture::reducedOnlyWhereLarge() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, natural);
    QFETCH(bool, reduced);
    const ScalablePicture picture = ScalablePicture::decodeFor(bytes, QSize(130, 130));
    QCOMPARE(picture.bytes(), bytes);
    QCOMPARE(picture.naturalSize(), natural.isValid() ? natural : QSize());
    if (!natural.isValid()) {
        QVERIFY(picture.isNull());
        return;
    }
    const QSize decoded = picture.decoded().size();
    QCOMPARE(decoded != natural, reduced);
    QVERIFY(decoded.width() >= 520 || decoded == natural);
    QVERIFY(decoded.height() >= 520 || decoded == natural);
    QVERIFY(qAbs(double(decoded.width()) / decoded.height() -
                 double(natural.width()) / natural.height()) < 0.01);
    if (reduced && bytes.startsWith("\xFF\xD8")) {
        const int fraction = natural.width() / decoded.width();
        QCOMPARE(decoded, QSize(natural.width() / fraction, natural.height() / fraction));
    }
    const QImage whole = DecodePicture(bytes);
    for (const QSize target : {QSize(66, 65), QSize(130, 100)})
        verifyLooksTheSame(picture.scaledDown(target), fromTheWhole(whole, target));
}

// For a size the reduced picture does not cover four times over, or the natural size itself,
// the file is decoded again, larger; without the file, the reduced picture is all there is.
void TestScalablePicture::reducedPictureFallsBackOnTheFile() {
    const QByteArray bytes = ImageBytes(PhotoLike(QSize(4000, 3000)), "jpeg");
    const ScalablePicture picture = ScalablePicture::decodeFor(bytes, QSize(100, 100));
    const ScalablePicture withoutFile(QByteArray(), picture.decoded(), picture.naturalSize());
    QCOMPARE(picture.decoded().size(), QSize(1000, 750)); // a quarter, the reader's own
    const QImage whole = DecodePicture(bytes);
    const struct {
        QSize target;
        QSize decoded;
    } steps[] = {{QSize(100, 80), QSize(1000, 750)},
                 {QSize(120, 300), QSize(2000, 1500)},
                 {QSize(600, 450), QSize(4000, 3000)},
                 {QSize(5000, 4000), QSize(4000, 3000)}};
    for (const auto &step : steps) {
        QCOMPARE(picture.decodeSizeFor(step.target), step.decoded);
        QCOMPARE(picture.serves(step.target), step.decoded == picture.decoded().size());
        const ScalablePicture served = picture.decodedFor(step.target);
        QCOMPARE(served.decoded().size(), step.decoded);
        QCOMPARE(served.naturalSize(), picture.naturalSize());
        if (step.target.width() <= 4000)
            verifyLooksTheSame(served.scaledDown(step.target), fromTheWhole(whole, step.target));
    }
    // The value asked stays as it was.
    QCOMPARE(picture.decoded().size(), QSize(1000, 750));
    QVERIFY(withoutFile.serves(QSize(600, 450)));
    QCOMPARE(withoutFile.decodedFor(QSize(600, 450)).decoded().size(), QSize(1000, 750));
    QCOMPARE(withoutFile.scaledDown(QSize(600, 450)).size(), QSize(600, 450));
}

// One size, one picture: however many other sizes were shown before, the pixels of a size are
// those it gets shown at first (the renderer draws each avatar without any history).
void TestScalablePicture::aSizeShowsTheSamePixelsHoweverReached_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QImage photo = PhotoLike(QSize(1600, 1200), 7);
    QTest::newRow("jpeg") << ImageBytes(photo, "jpeg");
    QTest::newRow("png") << ImageBytes(photo, "png");
}

void TestScalablePicture::aSizeShowsTheSamePixelsHoweverReached() {
    QFETCH(QByteArray, bytes);
    const QSize first(66, 65);
    const ScalablePicture fresh = ScalablePicture::decodeFor(bytes, first);
    for (const QSize target : {QSize(66, 65), QSize(40, 30), QSize(150, 140)}) {
        const QImage direct = fresh.decodedFor(target).scaledDown(target);
        ScalablePicture travelled = fresh;
        for (const QSize before : {QSize(100, 60), QSize(700, 500), QSize(20, 20)})
            travelled = travelled.decodedFor(before);
        VERIFY_IMAGES_MATCH(travelled.decodedFor(target).scaledDown(target), direct,
                            tolerance::Identical);
    }
}

// Decodes are kept by their bytes and size: found again for any value of the same bytes, never
// for other bytes that happen to share the key's size, and dropped once past the budget.
void TestScalablePicture::levelsKeepDecodesByBytesAndSize() {
    const QByteArray bytes = ImageBytes(PhotoLike(QSize(2000, 1500), 2), "jpeg");
    const QSize first(66, 65), larger(300, 200);
    PictureLevels levels;
    const ScalablePicture picture = ScalablePicture::decodeFor(bytes, first);
    QVERIFY(!levels.kept(picture, larger));
    const ScalablePicture served = levels.at(picture, larger);
    QCOMPARE(served.decoded().size(), picture.decodeSizeFor(larger));
    // Another value of a copy of the same bytes finds it, with its own first size kept.
    const ScalablePicture again =
        ScalablePicture::decodeFor(QByteArray(bytes.constData(), bytes.size()), first);
    const std::optional<ScalablePicture> found = levels.kept(again, larger);
    QVERIFY(found);
    QCOMPARE(found->decoded().cacheKey(), served.decoded().cacheKey());
    QCOMPARE(found->firstSize(), first);
    // Other bytes of the same length are other content.
    QByteArray other = bytes;
    other[other.size() - 3] = char(other[other.size() - 3] ^ 1);
    QVERIFY(!levels.kept(ScalablePicture::decodeFor(other, first), larger));
    // A budget smaller than one decode keeps nothing.
    PictureLevels tiny(1024);
    tiny.at(picture, larger);
    QVERIFY(!tiny.kept(picture, larger));
}

void TestScalablePicture::reducedSize_data() {
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QSize>("atLeast");
    QTest::addColumn<QSize>("reduced");
    QTest::newRow("landscape photo") << QSize(4000, 3000) << QSize(1040, 1040) << QSize(1387, 1040);
    QTest::newRow("portrait photo") << QSize(3000, 4000) << QSize(1040, 1040) << QSize(1040, 1387);
    QTest::newRow("exactly a quarter") << QSize(4000, 3000) << QSize(1000, 10) << QSize(1000, 750);
    QTest::newRow("not larger") << QSize(800, 600) << QSize(1040, 1040) << QSize(800, 600);
    QTest::newRow("one side short") << QSize(4000, 1000) << QSize(1040, 1040) << QSize(4000, 1000);
    QTest::newRow("no picture") << QSize() << QSize(1040, 1040) << QSize();
}

void TestScalablePicture::reducedSize() {
    QFETCH(QSize, natural);
    QFETCH(QSize, atLeast);
    QFETCH(QSize, reduced);
    QCOMPARE(ReducedSizeAtLeast(natural, atLeast), reduced);
}

QTEST_MAIN(TestScalablePicture)
#include "tst_scalablepicture.moc"
