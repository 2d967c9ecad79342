// The pictures the program ships: every resource and catalogue file decodes with the size,
// format and transparency the windows are laid out for, and the places where the program
// draws over a picture (the driver photo, the slogan, the about title) are left clear; the window
// icon is the installed theme icon.

#include "support/imagecompare.h"
#include "ui/programicon.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QTest>

namespace {

// CYF_SOURCE_DIR is a string literal supplied by the build and joined to the rest at compile time,
// so the catalogue is read from the source tree and not from the resources compiled into the
// program.
const QString kCatalogueDir = QStringLiteral(CYF_SOURCE_DIR "/images/");

// One row of the table. The format stands apart from the path because a file's ending need not
// match its contents: catalogue picture 7 ends in .jpg and holds a PNG.
struct Expected {
    QString path;
    QSize size;
    QByteArray format;
    bool alpha;
};

QList<Expected> resources() {
    QList<Expected> list{
        {":/pictures/default_excavator.jpg", {480, 480}, "jpeg", false},
        {":/pictures/default_driver.jpg", {100, 100}, "jpeg", false},
        {":/pictures/about_logo.png", {200, 200}, "png", true},
        {":/skins/main_background.jpg", {965, 857}, "jpeg", false},
    };
    // Sizes here are for scale 1. The loop below turns each name into two rows, so a new skin
    // needs one entry here and two files.
    const struct {
        const char *name;
        QSize size;
    } skins[] = {
        {"main_button_normal", {100, 40}},    {"main_button_hot", {100, 40}},
        {"main_button_pressed", {100, 40}},   {"edit_frame_grey", {152, 88}},
        {"edit_frame_grey_small", {38, 88}},  {"edit_frame_blue", {136, 88}},
        {"check_box_off_normal", {13, 13}},   {"check_box_off_hot", {13, 13}},
        {"check_box_off_pressed", {13, 9}},   {"check_box_on_normal", {13, 13}},
        {"check_box_on_hot", {13, 13}},       {"check_box_on_pressed", {13, 13}},
        {"scroll_thumb_normal", {10, 34}},    {"scroll_thumb_hot", {10, 34}},
        {"scroll_up_normal", {10, 9}},        {"scroll_up_hot", {10, 9}},
        {"scroll_up_pressed", {10, 9}},       {"scroll_down_normal", {10, 9}},
        {"scroll_down_hot", {10, 9}},         {"scroll_down_pressed", {10, 9}},
        {"main_minimise_normal", {27, 22}},   {"main_minimise_hot", {27, 22}},
        {"main_minimise_pressed", {27, 22}},  {"main_close_normal", {27, 22}},
        {"main_close_hot", {27, 22}},         {"main_close_pressed", {27, 22}},
        {"main_close_disabled", {27, 22}},    {"about_minimise_normal", {28, 20}},
        {"about_minimise_hot", {28, 20}},     {"about_minimise_pressed", {28, 20}},
        {"about_maximise_normal", {28, 20}},  {"about_maximise_hot", {28, 20}},
        {"about_maximise_pressed", {28, 20}}, {"about_restore_normal", {28, 20}},
        {"about_restore_hot", {28, 20}},      {"about_restore_pressed", {28, 20}},
        {"about_close_normal", {39, 20}},     {"about_close_hot", {39, 20}},
        {"about_close_pressed", {39, 20}},    {"about_frame", {700, 400}},
        {"link_button_hot", {160, 60}},       {"link_button_pressed", {160, 60}},
    };
    for (const auto &skin : skins) {
        const QString base = QStringLiteral(":/skins/") + QLatin1String(skin.name);
        list.append({base + ".png", skin.size, "png", true});
        // The picture for scale 2 is a file of its own with exactly twice the sides:
        // main_button_normal is 100 x 40, so its @2x file must be 200 x 80.
        list.append({base + "@2x.png", skin.size * 2, "png", true});
    }
    for (const int size : ProgramIconSizes()) {
        // arg() replaces both places marked %1, so a size of 48 gives the folder 48x48.
        list.append({QStringLiteral(":/icons/hicolor/%1x%1/apps/chanyingfang.png").arg(size),
                     {size, size},
                     "png",
                     true});
    }
    for (int n = 1; n <= 12; ++n) {
        // Pictures 8 and 9 are the two that are not square, one lying and one standing. Picture 7
        // is the one with transparency, hence PNG data under its .jpg name.
        const QSize size = n == 8 ? QSize(640, 400) : n == 9 ? QSize(400, 640) : QSize(480, 480);
        const bool png = n == 7;
        list.append({kCatalogueDir + QStringLiteral("挖掘机 (%1).jpg").arg(n), size,
                     png ? "png" : "jpeg", png});
    }
    return list;
}

// A picture that cannot be decoded comes back null, and the warning names the file, since the
// caller's next size or pixel check fails without saying which one it was. ARGB32 is not
// premultiplied, so pixel() gives the plain colour that the tests compare with.
QImage load(const QString &path) {
    QImage image(path);
    if (image.isNull())
        qWarning("cannot decode %s", qPrintable(path));
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The weights add up to 100, so the result stays within 0 to 255: (86, 157, 229) gives 14362 / 100
// = 143. Alpha is ignored, so a see-through white pixel counts as light; callers that need an
// opaque place check alpha themselves.
int lightness(QRgb c) {
    return (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100;
}

// The darkest pixel of `area`, so one stray dark pixel is enough to fail.
int darkest(const QImage &image, const QRect &area) {
    // An empty area would return this start value and pass any lower limit. The loops include
    // bottom() and right() because QRect counts both as part of the rectangle.
    int result = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            result = std::min(result, lightness(image.pixel(x, y)));
    return result;
}

// Where the photo (66 x 65 at 117, 78 on the 260 x 260 canvas) and the slogan
// (141 x 27 at 99, 153) land on a 480 x 480 picture shown fitted.
const QRect kPhotoArea(QPoint(216, 144), QPoint(338, 264));
// The factor is 480 / 260 = 1.846. Left is 99 x 1.846 = 183 and top 153 x 1.846 = 282; the far
// corner is (99 + 141) x 1.846 = 443 and (153 + 27) x 1.846 = 332. Both areas must be worked out
// again when a layer's default place or size changes.
const QRect kSloganArea(QPoint(183, 282), QPoint(443, 332));

} // namespace

// Holds no state: each test loads the pictures it needs. QTest runs the private slots and takes
// the rows for a test from the slot of the same name ending in _data.
class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void decodesWithItsSize_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("alpha");
        for (const Expected &e : resources())
            QTest::newRow(qPrintable(e.path)) << e.path << e.size << e.format << e.alpha;
    }
    void decodesWithItsSize() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        QFETCH(bool, alpha);
        QImageReader reader(path);
        // format() is empty when no handler can read the contents, so a missing or damaged file
        // already fails here, before its size is looked at.
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
        // This asks whether the decoded pixel format has an alpha channel, not whether some pixel
        // is see-through.
        QCOMPARE(image.hasAlphaChannel(), alpha);
    }

    void cabWindowAndNamePlateStayClear_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("default") << QStringLiteral(":/pictures/default_excavator.jpg");
        // Pictures 8 and 9 are left out: the two areas are worked out for a 480 x 480 picture, and
        // theirs are 640 x 400 and 400 x 640.
        for (int n : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12})
            QTest::newRow(qPrintable(QString::number(n)))
                << kCatalogueDir + QStringLiteral("挖掘机 (%1).jpg").arg(n);
    }
    void cabWindowAndNamePlateStayClear() {
        QFETCH(QString, path);
        const QImage image = load(path);
        QCOMPARE(image.size(), QSize(480, 480));
        // The cab window has to be nearly white, while the slogan plate may carry a light tint and
        // so has the lower limit.
        QVERIFY2(darkest(image, kPhotoArea) >= 235, "the cab window is not white");
        QVERIFY2(darkest(image, kSloganArea) >= 220, "the slogan plate is not light");
        // darkest() does not see alpha, so the centre of both areas is also checked to be opaque.
        for (const QRect &area : {kPhotoArea, kSloganArea})
            QCOMPARE(qAlpha(image.pixel(area.center())), 255);
    }

    // Task switchers and title bars pick the size they draw from the window's icon: each is the
    // picture of the theme icon drawn for that size, as the desktop entry's icon is.
    void windowIconIsTheThemeIconAtEachSize() {
        const QIcon icon = ProgramIconAhead().take();
        QList<QSize> expected;
        for (const int size : ProgramIconSizes())
            expected << QSize(size, size);
        // The lists are compared in order, so the icon must offer its sizes in the order of
        // ProgramIconSizes(), with none added or left out.
        QCOMPARE(icon.availableSizes(), expected);
        QVERIFY(!expected.contains(QSize(512, 512)));
        for (const QSize size : expected) {
            // Read from the source tree's assets folder and not from the :/icons resources, so the
            // window icon is held against the file meant for installing.
            const QString installed =
                QStringLiteral(CYF_SOURCE_DIR "/assets/icons/hicolor/%1x%1/apps/chanyingfang.png")
                    .arg(size.width());
            // The same file decoded twice: nothing may differ.
            VERIFY_IMAGES_MATCH(icon.pixmap(size).toImage(), load(installed),
                                support::tolerance::Identical);
        }
    }

    void catalogueShowsTwelveDifferentPictures() {
        QSet<QByteArray> seen;
        for (int n = 1; n <= 12; ++n) {
            QFile file(kCatalogueDir + QStringLiteral("挖掘机 (%1).jpg").arg(n));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Whole files are compared byte by byte. A copied file under another number would
            // collapse into one entry and leave the set smaller than 12.
            seen.insert(file.readAll());
        }
        QCOMPARE(seen.size(), 12);
    }

    void logoIsCyanOnNothing() {
        const QImage logo = load(":/pictures/about_logo.png");
        // PNG keeps colours exactly, so these pixels are compared without a tolerance, alpha
        // included.
        const QRgb cyan = qRgba(0, 222, 255, 255);
        QCOMPARE(logo.pixel(14, 100), cyan);       // the ring's left side
        QCOMPARE(logo.pixel(100, 14), cyan);       // its top
        QCOMPARE(qAlpha(logo.pixel(186, 100)), 0); // open on the right
        QCOMPARE(qAlpha(logo.pixel(2, 2)), 0);     // a corner
        QCOMPARE(logo.pixel(78, 100), cyan);       // the letter's stem
    }

    void aboutFrameIsHollowWithALightTitleBar() {
        const QImage frame = load(":/skins/about_frame.png");
        // The middle, a point near the left edge below the title bar, and one near the bottom
        // right corner of the 700 x 400 frame: whatever lies under the frame must show through
        // there.
        for (const QPoint inside : {QPoint(350, 200), QPoint(10, 60), QPoint(690, 390)})
            QCOMPARE(qAlpha(frame.pixel(inside)), 0);
        QCOMPARE(qAlpha(frame.pixel(1, 200)), 255); // the outline
        // Black title text is drawn from x 130, y 8 to 24 over the bar.
        QVERIFY(darkest(frame, QRect(QPoint(130, 8), QPoint(260, 24))) >= 140);
        // A point inside the title area measured above, checked for alpha because the lightness
        // test would also accept a see-through pixel.
        QCOMPARE(qAlpha(frame.pixel(200, 20)), 255);
    }

    void linkPlatesAreFlat_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("hot") << QStringLiteral(":/skins/link_button_hot.png")
                             << qRgba(255, 255, 255, 153);
        // The pressed plate differs from the hot one in alpha as well, 152 against 153, and the
        // exact comparison tells them apart.
        QTest::newRow("pressed") << QStringLiteral(":/skins/link_button_pressed.png")
                                 << qRgba(174, 174, 174, 152);
        QTest::newRow("hot@2x") << QStringLiteral(":/skins/link_button_hot@2x.png")
                                << qRgba(255, 255, 255, 153);
    }
    void linkPlatesAreFlat() {
        QFETCH(QString, path);
        QFETCH(QRgb, colour);
        // load() gives colours that are not premultiplied, so the hot plate reads 255, 255, 255 at
        // alpha 153 and not 153 in each channel.
        const QImage plate = load(path);
        // Two opposite corners and the centre: a rounded corner, a border or a gradient would
        // change at least one of them.
        for (const QPoint p : {QPoint(0, 0), plate.rect().center(), plate.rect().bottomRight()})
            QCOMPARE(plate.pixel(p), colour);
    }

    void skinsAtTwiceTheScaleAreDrawnNotResampled() {
        // A 1-pixel border drawn at scale 2 is two pixels of border colour, then the field.
        const QImage edit = load(":/skins/edit_frame_blue@2x.png");
        // Enlarging the small picture with smoothing would blend border and field around x 1 and
        // 2; a drawn one changes from one pure colour to the other between them.
        QCOMPARE(edit.pixel(0, 40), qRgb(86, 157, 229));
        QCOMPARE(edit.pixel(1, 40), qRgb(86, 157, 229));
        QCOMPARE(edit.pixel(2, 40), qRgb(255, 255, 255));
        const QImage button = load(":/skins/main_button_normal@2x.png");
        // The margin is one pixel at scale 1, so here columns 0 and 1 are clear and the button
        // starts at column 2.
        QCOMPARE(qAlpha(button.pixel(1, 40)), 0); // the transparent margin, doubled
        QCOMPARE(qAlpha(button.pixel(2, 40)), 255);
    }
};

// Creates the application object before the tests run; the pixmaps taken from the window icon need
// it.
QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
