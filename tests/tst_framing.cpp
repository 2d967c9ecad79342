// Framing a photo: the part of its picture that its box shows. The rules that zoom and move the
// part, and the part laid out from any decode looking as the part cut from the whole picture
// and scaled to the box does.

#include "paint/boxpicture.h"
#include "paint/framing.h"
#include "pictures/decode.h"
#include "pictures/picturelevels.h"
#include "support/imagebytes.h"
#include "support/imagecompare.h"
#include "support/picturefixtures.h"

#include <QPainter>
#include <QTest>

using namespace support;

namespace {
const QSize Picture(4000, 3000);
const QSize Box(66, 65);

double proportions(const QRect &r) {
    return double(r.width()) / r.height();
}

QImage painted(const BoxPicture &laid, QSize box) {
    QImage image(box, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawBoxPicture(painter, laid, 1);
    return image;
}
} // namespace

class TestFraming : public QObject {
    Q_OBJECT
private slots:
    void keptInsideThePicture_data();
    void keptInsideThePicture();
    void zoomKeepsTheBoxProportionsAndThePoint();
    void zoomStopsAtOnePixelAndAtTheWholeWidth();
    void panFollowsThePointerInsideThePicture();
    void framedPartLooksCutAndScaled_data();
    void framedPartLooksCutAndScaled();
};

void TestFraming::keptInsideThePicture_data() {
    QTest::addColumn<QRect>("framing");
    QTest::addColumn<QRect>("kept");
    QTest::newRow("inside") << QRect(10, 20, 300, 200) << QRect(10, 20, 300, 200);
    QTest::newRow("past the right and bottom")
        << QRect(3900, 2950, 300, 200) << QRect(3700, 2800, 300, 200);
    QTest::newRow("past the left and top") << QRect(-50, -9, 300, 200) << QRect(0, 0, 300, 200);
    QTest::newRow("larger than the picture") << QRect(-5, 0, 5000, 100) << QRect(0, 0, 4000, 100);
    QTest::newRow("whole stays whole") << QRect() << QRect();
}

void TestFraming::keptInsideThePicture() {
    QFETCH(QRect, framing);
    QFETCH(QRect, kept);
    QCOMPARE(KeptFraming(framing, Picture), kept);
}

// From the stretched whole picture, the first notch takes the box's proportions; the picture's
// point under the pointer stays under it, notch after notch.
void TestFraming::zoomKeepsTheBoxProportionsAndThePoint() {
    const QPointF about(20, 50);
    QRect framing;
    for (int notch = 0; notch < 8; ++notch) {
        const QRectF before = ShownPart(framing, Picture);
        const QPointF under(before.left() + about.x() / Box.width() * before.width(),
                            before.top() + about.y() / Box.height() * before.height());
        framing = ZoomedFraming(framing, Picture, Box, about, 1.1);
        QVERIFY(!framing.isNull());
        QVERIFY(QRect(QPoint(0, 0), Picture).contains(framing));
        QVERIFY2(qAbs(proportions(framing) - double(Box.width()) / Box.height()) < 0.02,
                 qPrintable(QString::number(proportions(framing))));
        if (notch == 0)
            continue; // the first notch also cut the picture to the box's proportions
        const QPointF now(framing.left() + about.x() / Box.width() * framing.width(),
                          framing.top() + about.y() / Box.height() * framing.height());
        QVERIFY2((now - under).manhattanLength() < 3,
                 qPrintable(QString::number((now - under).manhattanLength())));
    }
}

void TestFraming::zoomStopsAtOnePixelAndAtTheWholeWidth() {
    QRect framing;
    for (int notch = 0; notch < 200; ++notch)
        framing = ZoomedFraming(framing, Picture, Box, QPointF(33, 32), 1.1);
    QCOMPARE(framing.size(), Box); // one picture pixel to one box pixel
    for (int notch = 0; notch < 200; ++notch)
        framing = ZoomedFraming(framing, Picture, Box, QPointF(33, 32), 1 / 1.1);
    // The largest part of the box's proportions: the picture's full height here.
    QCOMPARE(framing.height(), Picture.height());
    QVERIFY(qAbs(proportions(framing) - double(Box.width()) / Box.height()) < 0.01);
}

void TestFraming::panFollowsThePointerInsideThePicture() {
    const QRect framing(1000, 1000, 660, 650);
    // Ten box pixels right: the picture follows, the part moves a hundred picture pixels left.
    QCOMPARE(PannedFraming(framing, Picture, Box, QPointF(10, 0)), QRect(900, 1000, 660, 650));
    QCOMPARE(PannedFraming(framing, Picture, Box, QPointF(-1000, -1000)),
             QRect(3340, 2350, 660, 650));
    QCOMPARE(PannedFraming(QRect(), Picture, Box, QPointF(10, 10)), QRect());
}

void TestFraming::framedPartLooksCutAndScaled_data() {
    QTest::addColumn<QRect>("framing");
    QTest::addColumn<QSize>("first"); // the size the picture was first decoded for
    QTest::newRow("a face-sized part of a reduced decode") << QRect(1203, 777, 611, 602) << Box;
    QTest::newRow("a part at an odd place") << QRect(7, 5, 1333, 1313) << Box;
    QTest::newRow("a small part, enlarged") << QRect(2001, 1501, 40, 39) << Box;
    QTest::newRow("a wide part into a tall box") << QRect(0, 2000, 3000, 600) << QSize(40, 120);
}

void TestFraming::framedPartLooksCutAndScaled() {
    QFETCH(QRect, framing);
    QFETCH(QSize, first);
    const QByteArray bytes = ImageBytes(fixtures::PhotoLike(Picture, 5), "jpeg");
    const QImage whole = DecodePicture(bytes);
    PictureLevels levels;
    const ScalablePicture picture = ScalablePicture::decodeFor(bytes, first);
    const ScalablePicture served =
        ServedPicture(picture, DisplayMode::Stretch, Box, 1, &levels, framing);
    const QImage shown =
        painted(LayOutPicture(served, DisplayMode::Stretch, Box, 1, &levels, framing), Box);
    const QImage reference = whole.copy(framing)
                                 .scaled(Box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double difference = MeanLevelDifference(shown, reference);
    QVERIFY2(difference <= 3, qPrintable(QString::number(difference)));
    QVERIFY2(Sharpness(shown) >= 0.9 * Sharpness(reference),
             qPrintable(QString::number(Sharpness(shown) / Sharpness(reference))));
    // The whole box is covered: nothing of the part's edge is left transparent.
    for (const QPoint corner : {QPoint(0, 0), QPoint(Box.width() - 1, Box.height() - 1)})
        QCOMPARE(qAlpha(shown.pixel(corner)), 255);
}

QTEST_MAIN(TestFraming)
#include "tst_framing.moc"
