// The avatar as a value: a scene made from the values of a state paints exactly what the main
// window shows and saves in that state, reached as a user reaches it.

#include "app/catalogue.h"
#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "compose/export.h"
#include "compose/layers.h"
#include "pack/choiceboxex.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "paint/avatarlayout.h"
#include "paint/paintavatar.h"
#include "pictures/decode.h"
#include "runtime/files.h"
#include "runtime/rundirectory.h"
#include "runtime/text.h"
#include "support/avatarwindow.h"
#include "support/imagebytes.h"
#include "support/imagecompare.h"
#include "support/picturefixtures.h"
#include "ui/mainwindow.h"

#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <optional>

using namespace support;

namespace {
// The catalogue of the run: pictures of other sizes than the default one, so that the fit
// leaves the window's background showing beside them.
const QSize CatalogueSizes[] = {{480, 480}, {1000, 500}, {100, 100}, {300, 900}};

// One state of the avatar, as values; a field left empty keeps what a fresh window shows.
struct State {
    int excavator = 0;                   // catalogue item pressed
    QByteArray photo = {};               // the photo's file, shown as 换人 shows it
    QString width = {}, height = {};     // typed into 驾驶员宽 and 驾驶员高
    std::optional<QPoint> photoAt = {};  // the photo dragged there (window coordinates)
    std::optional<QString> slogan = {};  // typed into 驾驶员标语
    std::optional<QPoint> sloganAt = {}; // the slogan dragged there (window coordinates)
};
} // namespace
Q_DECLARE_METATYPE(State)
using Way = std::function<void(MainWindow &)>;
Q_DECLARE_METATYPE(Way)
namespace {

QByteArray photoFile(QSize size, const char *format, int seed) {
    return ImageBytes(fixtures::PhotoLike(size, seed), format);
}

// The window's background behind the canvas, as its skin draws it at that ratio.
QImage backdrop(qreal ratio) {
    const QImage background =
        DecodePicture(ReadFileBytes(MainBackgroundPath), MainBackgroundRect.size() * ratio);
    const QRect canvas = CanvasRect.translated(-MainBackgroundRect.topLeft());
    QImage part = background.copy(QRect(canvas.topLeft() * ratio, canvas.size() * ratio));
    part.setDevicePixelRatio(ratio);
    return part;
}
// The scene as a file gets it: the background behind the canvas at one pixel per canvas pixel.
AvatarScene inFile(AvatarScene scene) {
    scene.backdrop = backdrop(1);
    return scene;
}
} // namespace

class TestScene : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sceneIsWhatTheWindowShows_data();
    void sceneIsWhatTheWindowShows();
    void sameStateSamePicture_data();
    void sameStateSamePicture();

private:
    void reach(const State &state);
    void drag(QWidget *layer, ChoiceboxEx *check, QPoint to);
    AvatarScene sceneOf(const State &state) const;
    QImage shown() const;
    QImage painted(const AvatarScene &scene) const;

    QTemporaryDir folder;
    QPointer<MainWindow> window;
};

void TestScene::initTestCase() {
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("images")));
    int i = 1;
    for (const QSize size : CatalogueSizes) {
        QFile file(folder.filePath(QStringLiteral("images/挖掘机 (%1).jpg").arg(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ImageBytes(fixtures::PhotoLike(size, 10 + i), "JPG"));
        ++i;
    }
    SetRunDirectory(folder.path());
    InitPictureStore();
}

void TestScene::init() {
    window = BuildMainWindow();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestScene::cleanup() {
    delete window;
}

void TestScene::drag(QWidget *layer, ChoiceboxEx *check, QPoint to) {
    if (!check->isChecked())
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, 7));
    QVERIFY(check->isChecked());
    const QPoint grabbed(3, 4);
    const QPoint from = layer->mapTo(window, grabbed);
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, from);
    QTest::mouseMove(window->windowHandle(), (from + to + grabbed) / 2);
    QTest::mouseMove(window->windowHandle(), to + grabbed);
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, to + grabbed);
    QCOMPARE(layer->pos(), to);
}

// The state reached through the window as a user reaches it: the excavator pressed in the list,
// the photo chosen while its box has its first size, then its size typed, the layers dragged and
// the slogan typed.
void TestScene::reach(const State &state) {
    if (state.excavator > 0) {
        IconboxEx *list = window->catalogueList;
        QTest::mousePress(list, Qt::LeftButton, {},
                          list->itemRect(state.excavator).topLeft() + QPoint(51, 51));
    }
    if (!state.photo.isNull()) {
        ShowDriverPhoto(*window, state.photo);
        VERIFY_AVATAR_SETTLES(*window);
    }
    if (!state.width.isNull())
        window->widthEdit->enterText(state.width);
    if (!state.height.isNull())
        window->heightEdit->enterText(state.height);
    if (state.photoAt)
        drag(window->driverPhoto, window->moveDriverCheck, *state.photoAt);
    if (state.slogan)
        window->sloganEdit->enterText(*state.slogan);
    if (state.sloganAt)
        drag(window->sloganLabel, window->moveSloganCheck, *state.sloganAt);
    VERIFY_AVATAR_SETTLES(*window);
}

// The same state made as a value, from the files and numbers alone.
AvatarScene TestScene::sceneOf(const State &state) const {
    const qreal ratio = window->devicePixelRatioF();
    AvatarScene scene;
    scene.backdrop = backdrop(ratio);
    const QByteArray excavator = state.excavator > 0 ? ReadFileBytes(CataloguePath(state.excavator))
                                                     : ReadFileBytes(DefaultExcavatorPath);
    // Decoded for the canvas and for the photo's first size, whatever the screen's scale.
    scene.excavator = ScalablePicture::decodeFor(excavator, CanvasRect.size());
    const QByteArray photo = state.photo.isNull() ? ReadFileBytes(DefaultDriverPath) : state.photo;
    scene.photo.picture =
        ScalablePicture::decodeFor(photo, DriverPhotoRect.size().expandedTo(DriverPreviewSize));
    const QSize size(
        state.width.isNull() ? DriverPhotoRect.width() : std::max(0, ToInteger(state.width)),
        state.height.isNull() ? DriverPhotoRect.height() : std::max(0, ToInteger(state.height)));
    scene.photo.rect = QRect(InCanvas(state.photoAt.value_or(DriverPhotoRect.topLeft())), size);
    scene.slogan.text = state.slogan.value_or(QStringLiteral("   Lk丶阿岚"));
    scene.slogan.at = InCanvas(state.sloganAt.value_or(SloganLabelRect.topLeft()));
    scene.slogan.look = SloganLook();
    return scene;
}

// The canvas as the screen shows it, at the screen's scale.
QImage TestScene::shown() const {
    return window->grab(CanvasRect).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage TestScene::painted(const AvatarScene &scene) const {
    const qreal ratio = window->devicePixelRatioF();
    QImage image(AvatarScene::Size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    PaintAvatar(painter, scene, ratio);
    return image;
}

void TestScene::sceneIsWhatTheWindowShows_data() {
    QTest::addColumn<State>("state");
    const QByteArray photo = photoFile({640, 480}, "JPG", 3);
    QTest::newRow("default") << State{};
    QTest::newRow("moved and sized photo") << State{.photo = photo,
                                                    .width = QStringLiteral("80"),
                                                    .height = QStringLiteral("90"),
                                                    .photoAt = QPoint(60, 70)};
    QTest::newRow("photo partly outside the canvas") << State{.photo = photo,
                                                              .width = QStringLiteral("120"),
                                                              .height = QStringLiteral("100"),
                                                              .photoAt = QPoint(200, 230)};
    QTest::newRow("photo enlarged past its pixels") << State{.photo = photoFile({40, 30}, "PNG", 4),
                                                             .width = QStringLiteral("200"),
                                                             .height = QStringLiteral("150")};
    QTest::newRow("empty photo") << State{.photo = QByteArray("not a picture")};
    QTest::newRow("slogan with leading blanks") << State{.slogan = QStringLiteral("     Lk丶阿岚")};
    QTest::newRow("long slogan wraps and is cut")
        << State{.slogan = QStringLiteral("挖掘机技术哪家强，中国山东找蓝翔，学挖掘机到蓝翔")};
    QTest::newRow("CJK and Latin mixed") << State{.slogan = QStringLiteral("Dig 挖掘 2027 ok!")};
    QTest::newRow("wide catalogue picture") << State{.excavator = 2};
    QTest::newRow("small and tall catalogue pictures") << State{.excavator = 4};
    QTest::newRow("slogan moved onto the photo") << State{.photo = photoFile({300, 300}, "PNG", 5),
                                                          .slogan = QStringLiteral("上面"),
                                                          .sloganAt = QPoint(140, 130)};
    QTest::newRow("all of it") << State{.excavator = 3,
                                        .photo = photo,
                                        .width = QStringLiteral(" 70px"),
                                        .height = QStringLiteral("７５"),
                                        .photoAt = QPoint(30, 60),
                                        .slogan = QStringLiteral("  加油"),
                                        .sloganAt = QPoint(40, 250)};
}

void TestScene::sceneIsWhatTheWindowShows() {
    QFETCH(State, state);
    reach(state);
    const AvatarScene scene = sceneOf(state);
    // On screen, at the screen's scale.
    VERIFY_IMAGES_MATCH(shown(), painted(scene), tolerance::Identical);
    // In the file, at one pixel per canvas pixel whatever the screen's scale.
    VERIFY_IMAGES_MATCH(CaptureCanvas(*window), PaintedAvatar(inFile(scene)), tolerance::Identical);
}

// One state, one picture: a state reached by another way, through sizes shown on the way, a photo
// chosen while the box had another size, steps undone and redone, shows and saves exactly what the
// same state reached at once does.
void TestScene::sameStateSamePicture_data() {
    QTest::addColumn<Way>("way");
    const auto type = [](MainWindow &w, const char *width, const char *height) {
        w.widthEdit->enterText(QString::fromLatin1(width));
        w.heightEdit->enterText(QString::fromLatin1(height));
    };
    QTest::newRow("through other sizes") << Way([type](MainWindow &w) {
        for (const auto &size : {std::pair{"100", "60"}, {"700", "500"}, {"20", "20"}})
            type(w, size.first, size.second);
        type(w, "66", "65");
    });
    QTest::newRow("photo chosen at another size") << Way([type](MainWindow &w) {
        type(w, "300", "280");
        ShowDriverPhoto(w, photoFile({1600, 1200}, "JPG", 8));
        VERIFY_AVATAR_SETTLES(w);
        type(w, "66", "65");
    });
    QTest::newRow("photos undone and redone") << Way([](MainWindow &w) {
        ShowDriverPhoto(w, photoFile({900, 700}, "PNG", 9));
        VERIFY_AVATAR_SETTLES(w);
        w.document.history().undo();
        w.document.history().redo();
        w.document.history().undo();
        w.document.history().undo();
        w.document.history().redo();
    });
}

void TestScene::sameStateSamePicture() {
    QFETCH(Way, way);
    const State state{.photo = photoFile({1600, 1200}, "JPG", 8)};
    reach(state);
    way(*window);
    VERIFY_AVATAR_SETTLES(*window);
    const AvatarScene scene = sceneOf(state);
    VERIFY_IMAGES_MATCH(shown(), painted(scene), tolerance::Identical);
    VERIFY_IMAGES_MATCH(CaptureCanvas(*window), PaintedAvatar(inFile(scene)), tolerance::Identical);
}

QTEST_MAIN(TestScene)
#include "tst_scene.moc"
