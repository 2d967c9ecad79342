// Finding faces in real photos, choosing the one to frame, and the framing around it: on the
// committed portraits (public-domain photos, tests/faces/) and on phone-like pictures made from
// them, decoded as the program decodes them.

#include "faces/chooseface.h"
#include "faces/faceframing.h"
#include "faces/findfaces.h"
#include "pictures/decode.h"
#include "support/facefixtures.h"
#include "support/heiffixtures.h"
#include "support/imagebytes.h"
#include "support/picturefixtures.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <latch>
#include <limits>
#include <thread>

using namespace fixtures;
using namespace support;

Q_DECLARE_METATYPE(QList<QRect>)

namespace {

constexpr QSize Phone(4000, 3000);
constexpr QSize PhotoBox(66, 65); // the driver photo's box as the window first shows it

// A 12-megapixel picture with the face about a tenth of its height, as a phone takes it; made once
// for the cases that store it in several ways.
const PictureWithFaces &SmallFace() {
    static const PictureWithFaces made =
        PhoneLikePicture(Phone, {{Person::Astronaut, QPoint(1500, 900), 1100}});
    return made;
}

// The upright picture stored turned (it is shown turned back by the orientation); 1, 3, 6, 8.
QImage StoredFor(const QImage &upright, int orientation) {
    const int angle[] = {0, 0, 0, 180, 0, 0, -90, 0, 90};
    return orientation == 1 ? upright
                            : upright.transformed(QTransform().rotate(angle[orientation]));
}

QString Describe(const QList<QRect> &faces) {
    QStringList parts;
    for (const QRect &f : faces)
        parts
            << QStringLiteral("(%1,%2 %3x%4)").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height());
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QLatin1Char(' '));
}

// The detector's box and a face marked by eye agree when their centres lie within a fifth of the
// face's height of each other and their heights within a factor of 1.5.
bool SameFace(const QRect &found, const QRect &marked) {
    const QPointF d = QRectF(found).center() - QRectF(marked).center();
    const double ratio = double(found.height()) / marked.height();
    return std::hypot(d.x(), d.y()) <= 0.2 * marked.height() && ratio >= 1 / 1.5 && ratio <= 1.5;
}

// Every marked face is found, each by a face of its own. The detector may also take something
// small for a face (in 46 faces of real photos it did once, a badge on a suit, at one scale and
// not at others): a face found beyond the marked ones passes only while it is smaller than all of
// them, so that it can never be the one framed.
void VerifyFacesAt(const QList<QRect> &found, const QList<QRect> &marked) {
    const QString message =
        QStringLiteral("found %1, marked %2").arg(Describe(found), Describe(marked));
    QList<QRect> unmatched = found;
    int smallest = std::numeric_limits<int>::max();
    for (const QRect &m : marked) {
        const auto match = std::find_if(unmatched.begin(), unmatched.end(),
                                        [&](const QRect &f) { return SameFace(f, m); });
        QVERIFY2(match != unmatched.end(), qPrintable(message));
        smallest = std::min(smallest, match->height());
        unmatched.erase(match);
    }
    for (const QRect &extra : unmatched)
        QVERIFY2(extra.height() * 10 < smallest * 9, qPrintable(message));
}

// The framing rule for a face with room around it (nothing at an edge): inside the picture, of the
// box's proportions, the face at 35 to 50% of its height, centred across and a little above the
// middle (its centre between 40 and 50% of the height from the top).
void VerifyFraming(const QRect &framing, const QRect &face, QSize picture, QSize box,
                   bool roomAcross = true) {
    const QString message = QStringLiteral("framing (%1,%2 %3x%4) of face %5 in %6x%7")
                                .arg(framing.x())
                                .arg(framing.y())
                                .arg(framing.width())
                                .arg(framing.height())
                                .arg(Describe({face}))
                                .arg(picture.width())
                                .arg(picture.height());
    QVERIFY2(QRect(QPoint(), picture).contains(framing), qPrintable(message));
    // Proportions to the pixel: the width is the height's times the box's, rounded.
    QVERIFY2(std::abs(framing.width() * box.height() - framing.height() * box.width()) <=
                 box.height(),
             qPrintable(message));
    const double share = double(face.height()) / framing.height();
    QVERIFY2(share >= 0.35 && share <= 0.50,
             qPrintable(message + QStringLiteral(": share %1").arg(share)));
    const double down = (QRectF(face).center().y() - framing.top()) / framing.height();
    QVERIFY2(down >= 0.40 && down < 0.50,
             qPrintable(message + QStringLiteral(": centre %1 down").arg(down)));
    if (roomAcross) {
        QVERIFY2(std::abs(QRectF(face).center().x() - QRectF(framing).center().x()) <= 1,
                 qPrintable(message));
    }
}

struct PhoneCase {
    QByteArray file;
    QList<QRect> faces; // in the upright picture
};

// The phone-like pictures, each made once: they take a while to draw and encode.
const PhoneCase &PhoneLike(const QString &name) {
    static QHash<QString, PhoneCase> made;
    if (made.contains(name))
        return made[name];
    PhoneCase c;
    if (name == QLatin1String("small face") || name.startsWith(QLatin1String("turned"))) {
        const PictureWithFaces &p = SmallFace();
        const int orientation = name == QLatin1String("small face") ? 1 : name.back().digitValue();
        c = {
            WithExifOrientation(ImageBytes(StoredFor(p.picture, orientation), "jpeg"), orientation),
            p.faces};
    } else if (name == QLatin1String("at the left edge")) {
        const PictureWithFaces p =
            PhoneLikePicture(Phone, {{Person::GraceHopper, QPoint(-400, 1400), 1100}});
        c = {ImageBytes(p.picture, "jpeg"), p.faces};
    } else if (name == QLatin1String("at the top edge")) {
        const PictureWithFaces p =
            PhoneLikePicture(Phone, {{Person::Astronaut, QPoint(2400, -190), 1300}});
        c = {ImageBytes(p.picture, "jpeg"), p.faces};
    } else if (name.startsWith(QLatin1String("heic"))) {
        const PictureWithFaces &p = SmallFace();
        const int orientation = name == QLatin1String("heic") ? 1 : name.back().digitValue();
        c = {Heif(StoredFor(p.picture, orientation), HeifCodec::Hevc, orientation), p.faces};
    } else if (name == QLatin1String("portrait 3:4")) {
        const PictureWithFaces p =
            PhoneLikePicture(QSize(3000, 4000), {{Person::GraceHopper, QPoint(1100, 1300), 1000}});
        c = {ImageBytes(p.picture, "jpeg"), p.faces};
    } else if (name == QLatin1String("wide 16:9")) {
        const PictureWithFaces p =
            PhoneLikePicture(QSize(4000, 2250), {{Person::Astronaut, QPoint(700, 400), 1200}});
        c = {ImageBytes(p.picture, "jpeg"), p.faces};
    } else if (name == QLatin1String("two faces")) {
        const PictureWithFaces p =
            PhoneLikePicture(Phone, {{Person::Astronaut, QPoint(300, 700), 1600},
                                     {Person::GraceHopper, QPoint(2700, 1200), 550}});
        c = {ImageBytes(p.picture, "jpeg"), p.faces};
    } else if (name == QLatin1String("no face")) {
        c = {ImageBytes(PhoneLikePicture(Phone, {}).picture, "jpeg"), {}};
    }
    return made[name] = c;
}

const QStringList PhoneCases = {
    QStringLiteral("two faces"),        QStringLiteral("small face"),
    QStringLiteral("at the left edge"), QStringLiteral("at the top edge"),
    QStringLiteral("turned 6"),         QStringLiteral("turned 8"),
    QStringLiteral("turned 3"),         QStringLiteral("heic"),
    QStringLiteral("heic turned 6"),    QStringLiteral("portrait 3:4"),
    QStringLiteral("wide 16:9")};

} // namespace

class TestFaces : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void portraitsFoundAtTheFace_data();
    void portraitsFoundAtTheFace();
    void phonePicturesFoundAndFramed_data();
    void phonePicturesFoundAndFramed();
    void noFaceWhereThereIsNone_data();
    void noFaceWhereThereIsNone();
    void reducedCopyGivesThePicturesPixels();
    void twoSearchesAtOnce();
    void choiceRule_data();
    void choiceRule();
    void choiceAmongRealFaces();
    void framingRule_data();
    void framingRule();
    void framingKeptInsideThePicture_data();
    void framingKeptInsideThePicture();
};

void TestFaces::initTestCase() {
    QVERIFY2(!PortraitOf(Person::Astronaut).image.isNull(), "tests/faces cannot be read");
    QVERIFY2(!PortraitOf(Person::GraceHopper).image.isNull(), "tests/faces cannot be read");
    QVERIFY2(!Heif(QImage(64, 64, QImage::Format_RGB32), HeifCodec::Hevc).isEmpty(),
             "libheif cannot encode HEIC here");
}

// Each portrait, in the pixel formats a decoded picture comes in, and smaller than the search copy
// (it is enlarged for the search): one face, where the eye puts it.
void TestFaces::portraitsFoundAtTheFace_data() {
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QRect>("face");
    const Portrait hopper = PortraitOf(Person::GraceHopper);
    QTest::newRow("grace hopper") << hopper.image << hopper.face;
    const Portrait p = PortraitOf(Person::Astronaut);
    for (const auto &[format, formatName] :
         {std::pair(QImage::Format_RGB32, "rgb32"), std::pair(QImage::Format_ARGB32, "argb32"),
          std::pair(QImage::Format_Grayscale8, "grey"), std::pair(QImage::Format_RGBA64, "rgba64"),
          std::pair(QImage::Format_Indexed8, "indexed")}) {
        QTest::addRow("astronaut, %s", formatName) << p.image.convertToFormat(format) << p.face;
    }
}

void TestFaces::portraitsFoundAtTheFace() {
    QFETCH(QImage, image);
    QFETCH(QRect, face);
    VerifyFacesAt(FindFaces(image), {face});
}

// Phone-like pictures of 12 megapixels and other shapes, a face about a tenth of their height,
// the whole way "frame the face" takes them: decoded as the program decodes them (EXIF orientation
// and HEIF rotation applied), the faces found at their place and inside the picture, the largest
// chosen, and framed for the photo box by the framing rule.
void TestFaces::phonePicturesFoundAndFramed_data() {
    QTest::addColumn<QString>("name");
    for (const QString &name : PhoneCases)
        QTest::newRow(qPrintable(name)) << name;
}

void TestFaces::phonePicturesFoundAndFramed() {
    QFETCH(QString, name);
    const PhoneCase &c = PhoneLike(name);
    const QImage picture = DecodePicture(c.file);
    QVERIFY(!picture.isNull());
    const QList<QRect> found = FindFaces(picture);
    VerifyFacesAt(found, c.faces);
    for (const QRect &face : found)
        QVERIFY(picture.rect().contains(face));
    const QRect face = ChooseFace(found, picture.size());
    QVERIFY2(SameFace(face, c.faces.value(0)), qPrintable(Describe({face}))); // the largest
    const QRect framing = FaceFraming(face, picture.size(), PhotoBox);
    if (name == QLatin1String("at the top edge")) {
        // Too near the top for its headroom: the framing starts at the top, the face higher in it.
        QCOMPARE(framing.top(), 0);
        QVERIFY(picture.rect().contains(framing));
        return;
    }
    VerifyFraming(framing, face, picture.size(), PhotoBox,
                  name != QLatin1String("at the left edge"));
}

void TestFaces::noFaceWhereThereIsNone_data() {
    QTest::addColumn<QImage>("image");
    QTest::newRow("phone-like, 12 MP") << DecodePicture(PhoneLike(QStringLiteral("no face")).file);
    const QDir catalogue(QStringLiteral(CYF_SOURCE_DIR "/images"));
    const QStringList excavators = catalogue.entryList({QStringLiteral("*.jpg")});
    QVERIFY(excavators.size() >= 9);
    // Three of the catalogue (compare_face_detectors finds no face in any of them).
    for (const QString &name : {excavators[0], excavators[4], excavators[8]})
        QTest::newRow(qPrintable(name)) << QImage(catalogue.filePath(name));
    QTest::newRow("flat grey") << [] {
        QImage flat(800, 600, QImage::Format_RGB32);
        flat.fill(Qt::gray);
        return flat;
    }();
    QTest::newRow("one pixel") << [] {
        QImage pixel(1, 1, QImage::Format_RGB32);
        pixel.fill(Qt::white);
        return pixel;
    }();
    QTest::newRow("a thin strip") << PhotoLike(QSize(10000, 3));
    QTest::newRow("null") << QImage();
}

void TestFaces::noFaceWhereThereIsNone() {
    QFETCH(QImage, image);
    const QList<QRect> found = FindFaces(image);
    QVERIFY2(found.isEmpty(), qPrintable(Describe(found)));
    QVERIFY(ChooseFace(found, image.size()).isNull());
}

// A copy at another size, with the picture's size given, finds the faces in the picture's pixels.
void TestFaces::reducedCopyGivesThePicturesPixels() {
    const PhoneCase &c = PhoneLike(QStringLiteral("two faces"));
    const QImage picture = DecodePicture(c.file);
    for (const QSize size : {QSize(1000, 750), QSize(640, 480)}) {
        const QImage copy = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        VerifyFacesAt(FindFaces(copy, picture.size()), c.faces);
    }
}

// Searches running at the same time on two threads find what each finds alone.
void TestFaces::twoSearchesAtOnce() {
    const QImage pictures[] = {DecodePicture(PhoneLike(QStringLiteral("two faces")).file),
                               PortraitOf(Person::GraceHopper).image};
    const QList<QRect> alone[] = {FindFaces(pictures[0]), FindFaces(pictures[1])};
    QList<QRect> together[2][2];
    std::latch start(2);
    std::thread threads[2];
    for (int t = 0; t < 2; ++t) {
        threads[t] = std::thread([&, t] {
            start.arrive_and_wait();
            for (QList<QRect> &found : together[t])
                found = FindFaces(pictures[t]);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (int t = 0; t < 2; ++t) {
        QVERIFY(!alone[t].isEmpty());
        for (const QList<QRect> &found : together[t])
            QCOMPARE(found, alone[t]);
    }
}

void TestFaces::choiceRule_data() {
    QTest::addColumn<QList<QRect>>("faces");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("chosen");
    const QSize p(1000, 800); // centre (500, 400)
    const QRect bigOffCentre(20, 20, 200, 200), smallCentred(450, 350, 100, 100);
    QTest::newRow("none") << QList<QRect>{} << p << QRect();
    QTest::newRow("one") << QList<QRect>{smallCentred} << p << smallCentred;
    QTest::newRow("the largest, though off centre")
        << QList<QRect>{smallCentred, bigOffCentre} << p << bigOffCentre;
    const QRect left(100, 350, 150, 150), nearCentre(520, 300, 150, 150), right(800, 350, 150, 150);
    QTest::newRow("of the same size, the nearest the centre")
        << QList<QRect>{left, nearCentre, right} << p << nearCentre;
    QTest::newRow("a tenth smaller counts as the same size")
        << QList<QRect>{QRect(0, 0, 150, 150), QRect(450, 350, 135, 135)} << p
        << QRect(450, 350, 135, 135);
    QTest::newRow("more than a tenth smaller does not")
        << QList<QRect>{QRect(0, 0, 150, 150), QRect(450, 350, 134, 134)} << p
        << QRect(0, 0, 150, 150);
    QTest::newRow("a small face nearer the centre does not beat two large ones")
        << QList<QRect>{QRect(0, 0, 300, 300), smallCentred, QRect(650, 450, 300, 300)} << p
        << QRect(650, 450, 300, 300);
}

void TestFaces::choiceRule() {
    QFETCH(QList<QRect>, faces);
    QFETCH(QSize, picture);
    QFETCH(QRect, chosen);
    QCOMPARE(ChooseFace(faces, picture), chosen);
}

// Of real faces of the same size, the one nearest the centre, wherever the detector lists it (the
// largest of two real faces is chosen in phonePicturesFoundAndFramed).
void TestFaces::choiceAmongRealFaces() {
    const PictureWithFaces twins =
        PhoneLikePicture(Phone, {{Person::GraceHopper, QPoint(100, 900), 1000},
                                 {Person::GraceHopper, QPoint(1700, 900), 1000},
                                 {Person::GraceHopper, QPoint(2900, 900), 1000}});
    const QList<QRect> found = FindFaces(twins.picture);
    VerifyFacesAt(found, twins.faces);
    QVERIFY(SameFace(ChooseFace(found, Phone), twins.faces[1]));
}

// Where the picture leaves room around the face, for boxes of several proportions.
void TestFaces::framingRule_data() {
    QTest::addColumn<QRect>("face");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("box");
    QTest::newRow("phone photo, photo box") << QRect(1900, 1100, 300, 300) << Phone << PhotoBox;
    QTest::newRow("phone photo, tall box") << QRect(1900, 1100, 300, 300) << Phone << QSize(60, 90);
    QTest::newRow("phone photo, wide box")
        << QRect(1900, 1100, 300, 300) << Phone << QSize(160, 90);
    QTest::newRow("portrait photo") << QRect(1200, 1500, 420, 420) << QSize(3000, 4000) << PhotoBox;
    QTest::newRow("oblong face") << QRect(1900, 1100, 280, 320) << Phone << PhotoBox;
    QTest::newRow("odd sizes") << QRect(333, 271, 97, 97) << QSize(1001, 777) << QSize(67, 61);
    QTest::newRow("default photo's size") << QRect(33, 30, 35, 35) << QSize(100, 100) << PhotoBox;
}

void TestFaces::framingRule() {
    QFETCH(QRect, face);
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    VerifyFraming(FaceFraming(face, picture, box), face, picture, box);
}

// Near an edge, or where the picture is small for the face, the framing stays inside the picture
// with the box's proportions; a framing never gets smaller than the box.
void TestFaces::framingKeptInsideThePicture_data() {
    QTest::addColumn<QRect>("face");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QRect>("framing");
    // For a face 300 high: 300 / 0.37 = 810.8, so 811 high and 823 wide (66:65), its top 389
    // above the face's centre (0.48 x 811), its left 411.5 left of it.
    QTest::newRow("at the left edge")
        << QRect(0, 1100, 300, 300) << Phone << PhotoBox << QRect(0, 861, 823, 811);
    QTest::newRow("at the right edge")
        << QRect(3700, 1100, 300, 300) << Phone << PhotoBox << QRect(3177, 861, 823, 811);
    QTest::newRow("at the top") << QRect(1900, 0, 300, 300) << Phone << PhotoBox
                                << QRect(1639, 0, 823, 811);
    QTest::newRow("at the bottom")
        << QRect(1900, 2700, 300, 300) << Phone << PhotoBox << QRect(1639, 2189, 823, 811);
    QTest::newRow("in a corner") << QRect(3800, 2800, 200, 200) << Phone << PhotoBox
                                 << QRect(3451, 2459, 549, 541);
    QTest::newRow("filling the picture's height")
        << QRect(1300, 200, 2600, 2600) << Phone << PhotoBox << QRect(954, 0, 3046, 3000);
    QTest::newRow("in a narrow picture")
        << QRect(0, 500, 400, 400) << QSize(500, 3000) << PhotoBox << QRect(0, 464, 500, 492);
    QTest::newRow("a tiny face: no smaller than the box")
        << QRect(500, 500, 10, 10) << Phone << PhotoBox << QRect(472, 474, 66, 65);
    QTest::newRow("a picture smaller than the box")
        << QRect(10, 10, 20, 20) << QSize(40, 30) << PhotoBox << QRect(5, 0, 30, 30);
    QTest::newRow("no face") << QRect() << Phone << PhotoBox << QRect();
    QTest::newRow("no picture") << QRect(0, 0, 10, 10) << QSize() << PhotoBox << QRect();
    QTest::newRow("no box") << QRect(0, 0, 10, 10) << Phone << QSize() << QRect();
}

void TestFaces::framingKeptInsideThePicture() {
    QFETCH(QRect, face);
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    QFETCH(QRect, framing);
    QCOMPARE(FaceFraming(face, picture, box), framing);
}

QTEST_GUILESS_MAIN(TestFaces)
#include "tst_faces.moc"
