// The artwork check against the committed pictures: what another machine's rendering changes
// (a level here and there) passes, a changed shape of one picture fails and is named with its
// largest difference.

#include "artworklist.h"
#include "check.h"

#include <QPainter>
#include <QTest>
#include <algorithm>
#include <functional>

using Alteration = std::function<void(QImage &)>;
Q_DECLARE_METATYPE(Alteration)

namespace {

const QDir kSourceTree(QStringLiteral(CYF_SOURCE_DIR));

artwork::Artwork committedArtwork(const QString &path) {
    const QList<artwork::Artwork> all = artwork::allArtwork();
    const auto found = std::find_if(
        all.begin(), all.end(), [&](const artwork::Artwork &item) { return item.path == path; });
    return found == all.end() ? artwork::Artwork{} : *found;
}

// `levels` added to (or, near white, taken from) the colour of `pixels` opaque pixels spread
// evenly over the picture, as another machine's rounding does.
Alteration drift(int levels, int pixels) {
    return [=](QImage &image) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const qsizetype area = qsizetype(image.width()) * image.height();
        int changed = 0;
        for (qsizetype at = 0; at < area && changed < pixels; at += 7) {
            QRgb &pixel = reinterpret_cast<QRgb *>(image.bits())[at];
            if (qAlpha(pixel) != 255)
                continue;
            const auto shift = [levels](int value) {
                return value + levels <= 255 ? value + levels : value - levels;
            };
            pixel = qRgb(shift(qRed(pixel)), shift(qGreen(pixel)), shift(qBlue(pixel)));
            ++changed;
        }
    };
}

// The part of the picture inside `rect` drawn `by` pixels off, as when one shape moves.
Alteration move(QRect rect, QPoint by) {
    return [=](QImage &image) {
        const QImage part = image.copy(rect);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(rect.topLeft() + by, part);
    };
}

// A shape laid over the picture in `colour`.
Alteration dot(QPointF centre, double radius, QColor colour) {
    return [=](QImage &image) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(centre, radius, radius);
    };
}

Alteration crop(QRect rect) {
    return [=](QImage &image) { image = image.copy(rect); };
}

} // namespace

class tst_artwork : public QObject {
    Q_OBJECT
private slots:
    void alteredDrawing_data();
    void alteredDrawing();
};

void tst_artwork::alteredDrawing_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<Alteration>("alteration");
    QTest::addColumn<bool>("caught");

    const QString icon = QStringLiteral("assets/pictures/app_icon.png");
    const QString transparent = QStringLiteral("images/挖掘机 (7).jpg");
    const QString excavator = QStringLiteral("assets/pictures/default_excavator.jpg");
    const QString skin = QStringLiteral("assets/skins/main_button_normal@2x.png");
    const Alteration none = [](QImage &) {};
    // The cab window spans x 207..347, y 128..266 of an excavator's 480 x 480 frame; the icon
    // draws that frame at 14 + 0.47 x.
    const QRect iconCab(111, 74, 66, 65);
    const QRect cab(207, 128, 141, 139);

    QTest::newRow("png as drawn") << icon << none << false;
    QTest::newRow("png, 1 level in 40 pixels") << icon << drift(1, 40) << false;
    QTest::newRow("png, 2 levels in 4000 pixels") << icon << drift(2, 4000) << false;
    QTest::newRow("transparent png, 1 level in 40 pixels") << transparent << drift(1, 40) << false;
    QTest::newRow("jpeg as drawn") << excavator << none << false;
    QTest::newRow("jpeg, 1 level in 40 pixels") << excavator << drift(1, 40) << false;
    QTest::newRow("jpeg, 1 level in 20000 pixels") << excavator << drift(1, 20000) << false;

    QTest::newRow("png, the cab window a pixel lower") << icon << move(iconCab, {0, 1}) << true;
    QTest::newRow("png, an ink dot of 3 pixels")
        << icon << dot({40, 128}, 1.5, QColor(24, 22, 26)) << true;
    QTest::newRow("png, one pixel less wide") << icon << crop({0, 0, 255, 256}) << true;
    QTest::newRow("transparent png, the cab window a pixel to the right")
        << transparent << move(cab, {1, 0}) << true;
    QTest::newRow("skin, an ink dot") << skin << dot({100, 40}, 2, QColor(24, 22, 26)) << true;
    QTest::newRow("jpeg, the cab window a pixel to the left")
        << excavator << move(cab, {-1, 0}) << true;
    // Within the pixel tolerance of a JPEG, beyond that of its blocks' means.
    QTest::newRow("jpeg, a faint shadow on the ground")
        << excavator << dot({60, 460}, 8, QColor(0, 0, 0, 20)) << true;
}

void tst_artwork::alteredDrawing() {
    QFETCH(QString, path);
    QFETCH(Alteration, alteration);
    QFETCH(bool, caught);

    artwork::Artwork item = committedArtwork(path);
    QVERIFY2(item.draw, qPrintable(path));
    item.draw = [draw = item.draw, alteration] {
        QImage image = draw();
        alteration(image);
        return image;
    };
    const artwork::CheckReport report = artwork::checkArtwork(kSourceTree, {item});
    const QString lines = report.lines.join(QLatin1Char('\n'));
    QVERIFY2(report.passed == !caught, qPrintable(lines));
    if (caught) {
        QVERIFY2(report.lines.first().startsWith("differs: " + path + ": "), qPrintable(lines));
    } else {
        QCOMPARE(report.lines.size(), 1);
        QVERIFY2(report.lines.first().startsWith("largest difference: " + path), qPrintable(lines));
    }
}

QTEST_GUILESS_MAIN(tst_artwork)
#include "tst_artwork.moc"
