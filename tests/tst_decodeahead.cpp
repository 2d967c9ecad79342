#include "pictures/decode.h"
#include "pictures/decodeahead.h"
#include "support/imagebytes.h"

#include <QPainter>
#include <QTest>

namespace {
QByteArray drawnPicture(QColor colour, const char *format) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(8, 8, 30, 20, colour);
    painter.end();
    return support::ImageBytes(image, format);
}
} // namespace

class DecodeAheadTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { DropDecodesAhead(); }

    // A decode ahead serves only the same bytes at the same size, as often as its uses say;
    // every other call decodes as if there were none.
    void servesOnlyItsBytesAndSize() {
        const QByteArray red = drawnPicture(Qt::red, "PNG");
        const QByteArray blue = drawnPicture(Qt::blue, "JPEG");
        const QSize icon(16, 12);
        DecodeAhead({{red, icon, 2}, {blue, QSize()}});
        const QImage redIcon = DecodePictureNow(red, icon);
        const QImage blueFull = DecodePictureNow(blue, QSize());
        QVERIFY(!redIcon.isNull() && !blueFull.isNull());
        QCOMPARE(DecodePicture(red, QSize()), DecodePictureNow(red, QSize()));
        QCOMPARE(DecodePicture(blue, icon), DecodePictureNow(blue, icon));
        for (int use = 0; use < 3; ++use) // the third is decoded afresh
            QCOMPARE(DecodePicture(red, icon), redIcon);
        QCOMPARE(DecodePicture(blue, QSize()), blueFull);
        QVERIFY(!TakeDecodedAhead(blue, QSize()));
    }

    // What nobody took is dropped with the workers; undecodable bytes stay a null picture.
    void dropsUntaken() {
        const QByteArray bad("not a picture");
        DecodeAhead({{bad, QSize()}, {drawnPicture(Qt::green, "PNG"), QSize()}});
        QVERIFY(DecodePicture(bad).isNull());
        DropDecodesAhead();
        QVERIFY(!TakeDecodedAhead(drawnPicture(Qt::green, "PNG"), QSize()));
    }
};

QTEST_MAIN(DecodeAheadTest)
#include "tst_decodeahead.moc"
