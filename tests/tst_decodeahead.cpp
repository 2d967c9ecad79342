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
    // What a decode ahead gives is what decoding its bytes at its size gives, once; the bytes
    // travel with it for whoever keeps them.
    void givesTheDecodeOfItsBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("scaledSize");
        QTest::newRow("PNG in full") << drawnPicture(Qt::red, "PNG") << QSize();
        QTest::newRow("JPEG as an icon") << drawnPicture(Qt::blue, "JPEG") << QSize(16, 12);
        QTest::newRow("not a picture") << QByteArray("not a picture") << QSize();
        QTest::newRow("no bytes") << QByteArray() << QSize(16, 12);
    }
    void givesTheDecodeOfItsBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, scaledSize);
        PictureAhead ahead(bytes, scaledSize);
        QCOMPARE(ahead.bytes(), bytes);
        const QImage expected = DecodePicture(bytes, scaledSize);
        QCOMPARE(ahead.take(), expected);
        QCOMPARE(expected.isNull(), bytes.isEmpty() || bytes.startsWith("not"));
        QVERIFY(ahead.take().isNull());
    }

    // Decodes that nobody takes are dropped with their owners, however far they got.
    void untakenDecodesAreDropped() {
        for (int i = 0; i < 50; ++i)
            PictureAhead(drawnPicture(QColor::fromHsv(i * 7, 200, 200), "PNG"));
        PictureAhead kept(drawnPicture(Qt::green, "PNG"));
        QCOMPARE(kept.take().pixelColor(20, 15), QColor(Qt::green));
    }
};

QTEST_MAIN(DecodeAheadTest)
#include "tst_decodeahead.moc"
