// Framing the photo by its face in the real window: phone photos with a small face come out with
// head and shoulders in the cab, the framing is a step of the history, and the file, the
// clipboard and the renderer show what the screen shows; a photo without a face says so.

#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "compose/clipboard.h"
#include "compose/export.h"
#include "compose/layers.h"
#include "compose/photoface.h"
#include "compose/photoframing.h"
#include "faces/faceframing.h"
#include "faces/faceinphoto.h"
#include "paint/framing.h"
#include "render/avatarrenderer.h"
#include "runtime/files.h"
#include "runtime/rundirectory.h"
#include "support/avatarwindow.h"
#include "support/facefixtures.h"
#include "support/heiffixtures.h"
#include "support/imagebytes.h"
#include "support/imagecompare.h"
#include "support/modalanswerer.h"
#include "support/picturefixtures.h"
#include "ui/mainwindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using namespace fixtures;
using namespace support;

namespace {
const QSize Phone(4000, 3000);

// A phone photo of 4000 x 3000 whose face is about a tenth of its height.
PictureWithFaces smallFace() {
    return PhoneLikePicture(Phone, {{Person::Astronaut, QPoint(1500, 900), 1100}});
}

// The picture stored so that the orientation turns it upright.
QImage storedFor(const QImage &upright, int orientation) {
    QTransform turn;
    turn.rotate(orientation == 6 ? -90 : orientation == 8 ? 90 : orientation == 3 ? 180 : 0);
    return upright.transformed(turn);
}
} // namespace

class TestPhotoFraming : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void headAndShouldersInTheCab_data();
    void headAndShouldersInTheCab();
    void framingIsAStepAndWhatEverythingShows();
    void noFaceLeavesTheFramingAndSaysSo();
    void newPhotosFramedByTheirFace();

private:
    void frameTheFace();
    QTemporaryDir folder;
    QPointer<MainWindow> window;
};

void TestPhotoFraming::initTestCase() {
    SetRunDirectory(folder.path());
    InitPictureStore();
}

void TestPhotoFraming::init() {
    SetNewPhotosFramedByFace(false);
    window = BuildMainWindow();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestPhotoFraming::cleanup() {
    delete window;
}

void TestPhotoFraming::frameTheFace() {
    FrameTheFace(*window);
    QTRY_VERIFY_WITH_TIMEOUT(!window->document.isFindingFace(), SettleTimeoutMs);
    VERIFY_AVATAR_SETTLES(*window);
}

void TestPhotoFraming::headAndShouldersInTheCab_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QImage photo = smallFace().picture;
    QTest::newRow("a JPEG") << ImageBytes(photo, "jpeg");
    QTest::newRow("turned by EXIF")
        << WithExifOrientation(ImageBytes(storedFor(photo, 6), "jpeg"), 6);
    QTest::newRow("a HEIC") << Heif(photo, HeifCodec::Hevc);
    QTest::newRow("at the edge") << ImageBytes(
        PhoneLikePicture(Phone, {{Person::GraceHopper, QPoint(-400, 1400), 1100}}).picture, "jpeg");
}

// The face takes 35 to 50% of the box's height, centred a little above the middle as far as the
// picture allows, and nothing is squashed: the framing has the box's proportions.
void TestPhotoFraming::headAndShouldersInTheCab() {
    QFETCH(QByteArray, bytes);
    if (bytes.isEmpty())
        QSKIP("this libheif encodes no HEIC");
    ShowDriverPhoto(*window, bytes);
    VERIFY_AVATAR_SETTLES(*window);
    frameTheFace();
    const AvatarScene::Photo &photo = window->document.scene().photo;
    QVERIFY(!photo.framing.isNull());
    QVERIFY(QRect(QPoint(0, 0), photo.picture.naturalSize()).contains(photo.framing));
    const double proportions = double(photo.framing.width()) / photo.framing.height();
    QVERIFY2(qAbs(proportions - 66.0 / 65) < 0.02, qPrintable(QString::number(proportions)));
    const QRect face = FaceInPhoto(photo.picture, nullptr);
    QVERIFY(photo.framing.contains(face.center()));
    const double share = double(face.height()) / photo.framing.height();
    QVERIFY2(share >= 0.35 && share <= 0.5, qPrintable(QString::number(share)));
    // A step of its own: undone, the whole photo again.
    window->document.history().undo();
    QVERIFY(window->document.scene().photo.framing.isNull());
}

// Framed, the screen, the file, the clipboard and the renderer show one picture; undone and
// redone, the framing comes and goes; the whole photo is today's stretch again.
void TestPhotoFraming::framingIsAStepAndWhatEverythingShows() {
    const QString path = folder.filePath(QStringLiteral("phone.jpg"));
    QVERIFY(WriteFileBytes(path, ImageBytes(smallFace().picture, "jpeg")));
    ShowDriverPhoto(*window, ReadFileBytes(path));
    VERIFY_AVATAR_SETTLES(*window);
    const QImage stretched = CaptureCanvas(*window);
    frameTheFace();
    const QImage framed = CaptureCanvas(*window);
    QVERIFY(!ImageMismatch(framed, stretched, tolerance::Identical).isEmpty());

    // The screen shows the scene the file is painted from.
    QImage screen = window->grab(CanvasRect).toImage().convertToFormat(QImage::Format_RGB888);
    VERIFY_IMAGES_MATCH(screen, framed, tolerance::Identical);
    // The clipboard holds the export's pixels.
    QVERIFY(CopyAvatar(*window));
    VERIFY_IMAGES_MATCH(
        QImage::fromData(QGuiApplication::clipboard()->mimeData()->data("image/png"), "PNG")
            .convertToFormat(QImage::Format_RGB888),
        framed, tolerance::Identical);
    // The renderer draws the same avatar for --photo-frame face.
    AvatarRequest request;
    request.out = folder.filePath(QStringLiteral("rendered.png"));
    request.photo = path;
    request.frame = QStringLiteral("face");
    const AvatarRenderer renderer;
    const AvatarRenderer::Capture rendered = renderer.capture(request);
    QVERIFY2(rendered.problem.isEmpty(), qPrintable(rendered.problem));
    VERIFY_IMAGES_MATCH(rendered.canvas, framed, tolerance::Identical);
    // And for the same framing given as X,Y,W,H.
    const QRect framing = window->document.scene().photo.framing;
    request.frame = QStringLiteral("%1,%2,%3,%4")
                        .arg(framing.x())
                        .arg(framing.y())
                        .arg(framing.width())
                        .arg(framing.height());
    VERIFY_IMAGES_MATCH(renderer.capture(request).canvas, framed, tolerance::Identical);

    window->document.history().undo();
    VERIFY_AVATAR_SETTLES(*window);
    VERIFY_IMAGES_MATCH(CaptureCanvas(*window), stretched, tolerance::Identical);
    window->document.history().redo();
    VERIFY_AVATAR_SETTLES(*window);
    VERIFY_IMAGES_MATCH(CaptureCanvas(*window), framed, tolerance::Identical);
    // The whole photo again: exactly today's stretch.
    ShowWholePhoto(*window);
    VERIFY_AVATAR_SETTLES(*window);
    VERIFY_IMAGES_MATCH(CaptureCanvas(*window), stretched, tolerance::Identical);
}

void TestPhotoFraming::noFaceLeavesTheFramingAndSaysSo() {
    ShowDriverPhoto(*window, ImageBytes(PhoneLikePicture(Phone, {}).picture, "jpeg"));
    VERIFY_AVATAR_SETTLES(*window);
    window->document.edit({.photoFraming = QRect(100, 100, 660, 650)});
    const ModalAnswerer answerer({PressButton(QMessageBox::Ok)});
    frameTheFace();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen(), QStringList{"信息：|照片里没有找到脸部。"},
                              SettleTimeoutMs);
    QCOMPARE(window->document.scene().photo.framing, QRect(100, 100, 660, 650));
    QCOMPARE(window->document.history().count(), 2);
}

// With the check item on, a new photo arrives framed by its face, photo and framing one step.
void TestPhotoFraming::newPhotosFramedByTheirFace() {
    SetNewPhotosFramedByFace(true);
    ShowDriverPhoto(*window, ImageBytes(smallFace().picture, "jpeg"));
    QTRY_VERIFY_WITH_TIMEOUT(!window->document.isFindingFace() &&
                                 !window->document.scene().photo.framing.isNull(),
                             SettleTimeoutMs);
    QCOMPARE(window->document.history().count(), 1);
    QCOMPARE(
        window->document.scene().photo.framing,
        FramingAroundFace(window->document.scene().photo.picture, DriverPhotoRect.size(), nullptr));
    window->document.history().undo();
    QCOMPARE(window->document.scene().photo.picture.bytes(), ReadFileBytes(DefaultDriverPath));
    QVERIFY(window->document.scene().photo.framing.isNull());
    SetNewPhotosFramedByFace(false);
}

QTEST_MAIN(TestPhotoFraming)
#include "tst_photoframing.moc"
