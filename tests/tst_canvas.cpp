// The canvas and its layers in the real main window: the fit rule, the default layers, the
// photo's size typed into the real edit boxes, the open dialog answered as a user would, the
// drags of the photo and the slogan, and the slogan text.

#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "compose/layers.h"
#include "pack/choiceboxex.h"
#include "pack/commondlg.h"
#include "pack/control.h"
#include "pack/editboxex.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "pictures/decode.h"
#include "pictures/fit.h"
#include "runtime/files.h"
#include "runtime/rundirectory.h"
#include "runtime/text.h"
#include "support/avatarwindow.h"
#include "support/heiffixtures.h"
#include "support/imagebytes.h"
#include "support/imagecompare.h"
#include "support/modalanswerer.h"
#include "support/picturefixtures.h"
#include "support/typing.h"
#include "ui/mainwindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace fixtures;
using namespace support;

namespace {

// What the box paints by itself, on a transparent image of its size.
QImage Painted(QWidget *box) {
    // A new QImage holds undefined pixels, so it must be filled before the box paints on it, or
    // the places the box leaves free could not be told from drawn ones.
    QImage image(box->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The empty flags matter: by default render() also draws the window background and the child
    // widgets, and the transparent places the tests look for would be covered.
    box->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Runs the action while the file dialog it opens is answered from inside its own event loop;
// fails when the action opens no such dialog, or more windows.
void Answering(ModalAnswerer::Step answer, const std::function<void()> &action) {
    // The answerer has to exist before the action starts and outlive it, because the action does
    // not return until its dialog is closed. A failing QCOMPARE leaves just this helper; the
    // calling test runs on and is still reported as failed.
    const ModalAnswerer answerer({std::move(answer)});
    action();
    QCOMPARE(answerer.problems(), QStringList());
}

// The same with an answer that looks into the dialog. A name to open is typed (ConfirmName):
// QFileDialog::selectFile leaves the name edit as it is while the edit has the focus.
void Answering(std::function<void(QFileDialog *)> answer, const std::function<void()> &action) {
    Answering(AnswerFileDialog(std::move(answer)), action);
}

// The file names a user could pick in the dialog's current folder. The list is found by the object
// name that Qt's own dialog gives it; when there is none the result is empty, which the caller's
// comparison reports.
QStringList ListedFiles(QFileDialog *dialog) {
    auto *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!view)
        return {};
    QStringList names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
        const QModelIndex index = view->model()->index(row, 0, root);
        // Rows that are shown but disabled cannot be chosen, so they do not count as listed.
        if (view->model()->flags(index) & Qt::ItemIsEnabled)
            names << index.data().toString();
    }
    // Sorting makes the result independent of the view's order. QString compares by character
    // code, so capitals come first: IMG_0001.JPG stands before a.jpg.
    names.sort();
    return names;
}

} // namespace

// Each test, and each data row, gets a new main window from init() and loses it in cleanup(), so
// no drag, tick or typed size carries over. The temporary folder is shared by the whole run, so
// files written by one test are still there for the next.
class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void fitRect_data();
    void fitRect();
    void fitDrawsCentredOnTransparent();
    void defaultLayers();
    void typedSizes_data();
    void typedSizes();
    void deletingToEmptyHidesThePhoto();
    void newPhoto_data();
    void newPhoto();
    void largePhotoDecodedOnceAndSharpAtEverySize();
    void photoGoneBeforeTheRead();
    void cancelChangesNothing();
    void openDialogSettings();
    void driverDrag();
    void driverDragNeedsTheCheckBox();
    void firstResetMovesOnePixelDown();
    void sloganDragAndReset();
    void sloganText();
    void longSloganStaysInsideItsLabel();

    // These four names are special to QTest: the first two run once around the whole class, init()
    // and cleanup() around each test function and each of its data rows.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

private:
    // The helpers are plain private methods and not slots, otherwise QTest would run them as
    // tests.
    void type(EditboxEx *edit, const QString &text);
    void choosePhoto(const QString &path);
    void clickCheck(ChoiceboxEx *check);
    void clickChangeDriver();
    // Turns null by itself when the window is deleted, so no dangling pointer is left between two
    // tests.
    QPointer<MainWindow> window;
    QTemporaryDir folder;
};

void TestCanvas::initTestCase() {
    // The catalogue is not needed here: its folder holds no pictures.
    SetRunDirectory(folder.path());
    InitPictureStore();
}

void TestCanvas::cleanupTestCase() {
    ReleasePictureStore();
}

void TestCanvas::init() {
    // The real window as the program builds it.
    window = BuildMainWindow();
    QVERIFY(window);
    window->show();
    // The drag tests send mouse events to the window's own handle, so the window must be on the
    // screen before a test starts.
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestCanvas::cleanup() {
    delete window;
}

// Replaces the whole text as a user would: the first character overwrites the selection and the
// others follow one by one, so the program reacts to each text in between. An empty text types
// nothing and leaves the old one in place.
void TestCanvas::type(EditboxEx *edit, const QString &text) {
    edit->setFocus();
    edit->selectAll();
    for (const QChar c : text)
        TypeOne(edit, c);
}

// Goes the whole way of a user: button, dialog, typed name, confirmation. The avatar must have
// settled before the caller looks at the pictures in the two photo boxes.
void TestCanvas::choosePhoto(const QString &path) {
    Answering(ConfirmName(path), [this] { clickChangeDriver(); });
    VERIFY_AVATAR_SETTLES(*window);
}

// Does not return before the dialog it opens is closed, so it has to be called through
// Answering().
void TestCanvas::clickChangeDriver() {
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("按钮EX1")), Qt::LeftButton);
}

void TestCanvas::clickCheck(ChoiceboxEx *check) {
    // Clicks near the left end of the control, where mouseClick() would otherwise take its centre.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, 7));
}

// The rule behind the rows: the larger ratio of picture to area, in thousandths, divides both
// sides, and what is left over is split evenly. For 1000 x 500 the ratio is 1000 / 260 = 3846
// thousandths, giving 260 x 130 and a top of (260 - 130) / 2 = 65.
void TestCanvas::fitRect_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRect>("drawn");
    const QSize canvas(260, 260);
    QTest::newRow("480 x 480, k = 1846") << QSize(480, 480) << canvas << QRect(0, 0, 260, 260);
    QTest::newRow("1000 x 500") << QSize(1000, 500) << canvas << QRect(0, 65, 260, 130);
    QTest::newRow("100 x 100, never enlarged")
        << QSize(100, 100) << canvas << QRect(80, 80, 100, 100);
    // The borderline case: a picture exactly as large as the area fills it without being scaled.
    QTest::newRow("260 x 260 fits") << QSize(260, 260) << canvas << QRect(0, 0, 260, 260);
    // rw = 1004, drawn 259.96 x 258.96 rounded.
    QTest::newRow("261 x 260") << QSize(261, 260) << canvas << QRect(0, 0, 260, 259);
    // k = 3846: the width rounds to 0 and keeps one pixel, centred rounding down.
    QTest::newRow("1 x 1000") << QSize(1, 1000) << canvas << QRect(129, 0, 1, 260);
    QTest::newRow("halves round up") << QSize(3, 2) << QSize(2, 2) << QRect(0, 0, 2, 1);
    // An area or picture without extent gives the empty rectangle, so nothing is drawn and nothing
    // is divided by zero.
    QTest::newRow("box of width 0") << QSize(480, 480) << QSize(0, 260) << QRect();
    QTest::newRow("box of height 0") << QSize(480, 480) << QSize(260, 0) << QRect();
    QTest::newRow("empty picture") << QSize(0, 0) << canvas << QRect();
}

void TestCanvas::fitRect() {
    QFETCH(QSize, picture);
    QFETCH(QSize, area);
    QFETCH(QRect, drawn);
    QCOMPARE(FitRect(picture, area), drawn);
}

// Checks the same rule on the real canvas: 1000 x 500 covers rows 65 to 194, so rows 64 and 195
// must be untouched and the first and last drawn rows red.
void TestCanvas::fitDrawsCentredOnTransparent() {
    window->canvas->setPictureBytes(
        ImageBytes(TwoColours(QSize(1000, 500), Qt::red, Qt::red), "png"));
    QCOMPARE(window->canvas->drawnRect(), QRect(0, 65, 260, 130));
    const QImage painted = Painted(window->canvas);
    QCOMPARE(qAlpha(painted.pixel(130, 64)), 0);
    QCOMPARE(qAlpha(painted.pixel(130, 195)), 0);
    QVERIFY(ColourNear(painted.pixel(130, 65), Qt::red, tolerance::SameRendering));
    QVERIFY(ColourNear(painted.pixel(130, 194), Qt::red, tolerance::SameRendering));
    // A width of 0 keeps the picture; it is drawn again once the box has a size.
    SetControlWidth(window->canvas, 0);
    QVERIFY(window->canvas->drawnRect().isEmpty());
    SetControlWidth(window->canvas, 260);
    QCOMPARE(window->canvas->drawnRect(), QRect(0, 65, 260, 130));
}

void TestCanvas::defaultLayers() {
    using Mode = PictureEx::DisplayMode;
    // The modes decide how a picture meets its box: the canvas keeps the proportions, both driver
    // boxes squeeze or stretch the photo to their own size.
    QCOMPARE(window->canvas->displayMode(), Mode::Fit);
    QCOMPARE(window->driverPhoto->displayMode(), Mode::Stretch);
    QCOMPARE(window->driverPreview->displayMode(), Mode::Stretch);
    QCOMPARE(window->canvas->picture().size(), QSize(480, 480));
    QCOMPARE(window->canvas->drawnRect(), QRect(0, 0, 260, 260));
    QCOMPARE(window->driverPhoto->picture().size(), QSize(100, 100));
    QCOMPARE(window->driverPreview->pictureBytes(), window->driverPhoto->pictureBytes());
    // One decode for both boxes.
    QCOMPARE(window->driverPreview->picture().constBits(),
             window->driverPhoto->picture().constBits());
    // Places in the window lie 16 right of and 40 below those on the canvas: the photo's 117, 78
    // becomes 133, 118, and the slogan's 99, 153 becomes 115, 193.
    QCOMPARE(window->driverPhoto->geometry(), QRect(133, 118, 66, 65));
    QCOMPARE(window->driverPreview->geometry(), QRect(4, 21, 65, 65));
    QCOMPARE(window->sloganLabel->geometry(), QRect(115, 193, 141, 27));
    // The label starts with three blanks that the edit box does not have (see sloganText()). They
    // last until the first edit, after which the label shows exactly what the box holds.
    QCOMPARE(window->sloganLabel->text(), QStringLiteral("   Lk丶阿岚"));
    QCOMPARE(window->openDialog->kind(), CommonDlg::Kind::Open);
    QCOMPARE(window->openDialog->filter(),
             QStringLiteral("阿岚挖掘机驾驶员|*.jpg;*.png;*.gif;*.tga;*.jpeg;*.jpe;*.jfif;*.bmp;"
                            "*.webp;*.heic;*.heif;*.avif"));
    QCOMPARE(window->saveDialog->kind(), CommonDlg::Kind::Save);
    QCOMPARE(window->saveDialog->filter(), QStringLiteral("阿岚铲影坊|*.Gif"));
    QVERIFY(window->openDialog->fileName().isEmpty());
}

void TestCanvas::typedSizes_data() {
    QTest::addColumn<bool>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::newRow("1, 12, 120") << true << QStringLiteral("120") << 120;
    // The photo never gets a negative size: "-", "-3" and "-30" all give 0.
    QTest::newRow("-30") << false << QStringLiteral("-30") << 0;
    // The first four texts, 9 to 9999, are taken as they are; the fifth is beyond the largest
    // extent a control may have and is cut to it.
    QTest::newRow("99999") << false << QStringLiteral("99999") << 32627;
    QTest::newRow("full-width 75") << true << QStringLiteral("７５") << 75;
    // Leading blanks are skipped and reading stops at the first character that is no digit, so the
    // width goes 0, 8, 80 and then stays at 80 while "px" is typed.
    QTest::newRow("blank, 80px") << true << QStringLiteral(" 80px") << 80;
    QTest::newRow("abc") << true << QStringLiteral("abc") << 0;
}

void TestCanvas::typedSizes() {
    QFETCH(bool, width);
    QFETCH(QString, text);
    QFETCH(int, result);
    // 编辑框EX1 sets the width of the photo, 编辑框EX2 its height.
    auto *edit = window->findChild<EditboxEx *>(width ? QStringLiteral("编辑框EX1")
                                                      : QStringLiteral("编辑框EX2"));
    PictureEx *photo = window->driverPhoto;
    const QRect before = photo->geometry();
    edit->setFocus();
    edit->selectAll();
    // Every character is an edit of its own: each intermediate text takes effect.
    for (const QChar c : text) {
        TypeOne(edit, c);
        // The value in between is worked out with the program's own two functions, so this loop
        // proves that each edit reaches the photo. The fixed result after the loop proves that the
        // functions themselves are right.
        const int expected = ClampControlExtent(ToInteger(edit->text()));
        QCOMPARE(width ? photo->width() : photo->height(), expected);
    }
    QCOMPARE(width ? photo->width() : photo->height(), result);
    // The other dimension and the place stay.
    QCOMPARE(photo->pos(), before.topLeft());
    QCOMPARE(width ? photo->height() : photo->width(), width ? before.height() : before.width());
}

void TestCanvas::deletingToEmptyHidesThePhoto() {
    auto *edit = window->findChild<EditboxEx *>(QStringLiteral("编辑框EX1"));
    edit->setFocus();
    // The box starts with the photo's width of 66, so the two Backspaces give 6 and then the empty
    // text, which counts as 0. The cursor has to be at the end, without a selection, for each key
    // to take one digit.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(window->driverPhoto->width(), 6);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(window->driverPhoto->width(), 0);
    QCOMPARE(window->driverPhoto->pos(), QPoint(133, 118));
    QVERIFY(!window->driverPhoto->picture().isNull()); // keeps its picture
    // Typing again after the empty text must bring the photo back, so a width of 0 may neither
    // drop the picture nor cut the link to the edit box.
    QTest::keyClicks(edit, QStringLiteral("7"));
    QCOMPARE(window->driverPhoto->width(), 7);
}

void TestCanvas::newPhoto_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("picture"); // invalid: nothing decodes
    QTest::addColumn<QColor>("topLeft");
    // Two colours side by side, red on the left, so that the top left pixel tells whether a
    // picture was turned or mirrored on its way in.
    const QImage wide = TwoColours(QSize(400, 100), Qt::red, Qt::blue);
    QTest::newRow("400 x 100 png")
        << "wide.png" << ImageBytes(wide, "png") << QSize(400, 100) << QColor(Qt::red);
    QTest::newRow("camera name") << "IMG_0001.JPG" << ImageBytes(wide, "jpeg") << QSize(400, 100)
                                 << QColor(Qt::red);
    // The second frame is blue, so a box that showed a later frame would fail on the colour.
    QTest::newRow("animated gif, frame 1")
        << "moving.gif" << Gif(QSize(8, 8), {Qt::green, Qt::blue}) << QSize(8, 8)
        << QColor(Qt::green);
    // Orientation 6 asks for a quarter turn clockwise: 40 x 20 becomes 20 x 40 and the red left
    // half becomes the top. Turned the other way the size would be the same, but the corner would
    // be blue.
    QTest::newRow("exif 6, upright")
        << "phone.jpg"
        << WithExifOrientation(ImageBytes(TwoColours(QSize(40, 20), Qt::red, Qt::blue), "jpeg"), 6)
        << QSize(20, 40) << QColor(Qt::red);
    QTest::newRow("run-length tga")
        << "rle.tga" << Tga(wide, true, false) << QSize(400, 100) << QColor(Qt::red);
    QTest::newRow("jpeg named .jpeg")
        << "photo.jpeg" << ImageBytes(wide, "jpeg") << QSize(400, 100) << QColor(Qt::red);
    QTest::newRow("bmp") << "scan.bmp" << ImageBytes(wide, "bmp") << QSize(400, 100)
                         << QColor(Qt::red);
    QTest::newRow("webp") << "web.webp" << ImageBytes(wide, "webp") << QSize(400, 100)
                          << QColor(Qt::red);
    // The same quarter turn for this format: 64 x 32 stored, 32 x 64 shown, red on top.
    QTest::newRow("heic from a phone, held upright")
        << "IMG_0002.HEIC" << Heif(TwoColours(QSize(64, 32), Qt::red, Qt::blue), HeifCodec::Hevc, 6)
        << QSize(32, 64) << QColor(Qt::red);
    QTest::newRow("avif") << "photo.avif" << Heif(wide, HeifCodec::Av1) << QSize(400, 100)
                          << QColor(Qt::red);
    QTest::newRow("undecodable") << "broken.png" << QByteArray("no picture here") << QSize()
                                 << QColor();
}

void TestCanvas::newPhoto() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, picture);
    QFETCH(QColor, topLeft);
    const QString path = folder.filePath(name);
    QVERIFY(WriteFileBytes(path, bytes));
    // A width other than the default 66 is typed first, otherwise a new photo that reset the size
    // would go unnoticed.
    type(window->findChild<EditboxEx *>(QStringLiteral("编辑框EX1")), QStringLiteral("80"));
    choosePhoto(path);
    QCOMPARE(window->openDialog->fileName(), path);
    PictureEx *photo = window->driverPhoto;
    PictureEx *preview = window->driverPreview;
    // A new photo keeps the photo's size and place; both boxes hold the same picture.
    QCOMPARE(photo->geometry(), QRect(133, 118, 80, 65));
    QCOMPARE(preview->geometry(), QRect(4, 21, 65, 65));
    // The size column is invalid (-1 x -1) for the row that does not decode, while a null picture
    // reports 0 x 0, hence the translation.
    QCOMPARE(photo->picture().size(), picture.isValid() ? picture : QSize(0, 0));
    QCOMPARE(preview->picture().size(), photo->picture().size());
    if (!picture.isValid()) {
        QVERIFY(photo->drawnRect().isEmpty() && preview->drawnRect().isEmpty());
        // The boxes must paint nothing at all, neither the former photo nor a placeholder, so the
        // result is compared with a blank image of the photo's size, 80 x 65.
        QCOMPARE(Painted(photo), [] {
            QImage empty(80, 65, QImage::Format_ARGB32_Premultiplied);
            empty.fill(Qt::transparent);
            return empty;
        }());
        return;
    }
    // Squeezed to the box, whatever the proportions.
    QCOMPARE(photo->drawnRect(), photo->rect());
    QCOMPARE(preview->drawnRect(), QRect(0, 0, 65, 65));
    // Sampled two pixels inside the corner, where scaling at the edge has no part in the colour.
    // Some rows are lossy formats, so all of them use the wider JPEG tolerance.
    QVERIFY(ColourNear(Painted(photo).pixel(2, 2), topLeft, tolerance::Jpeg));
    QVERIFY(ColourNear(Painted(preview).pixel(2, 2), topLeft, tolerance::Jpeg));
}

// A 12-megapixel phone photo is decoded once for both boxes and kept only as large as the sizes
// that matter need; every typed size still looks as if scaled from the whole photo, and one
// larger than the photo itself is drawn from the whole photo.
void TestCanvas::largePhotoDecodedOnceAndSharpAtEverySize() {
    const QImage photoImage = PhotoLike(QSize(4000, 3000));
    const QByteArray bytes = ImageBytes(photoImage, "jpeg");
    const QString path = folder.filePath(QStringLiteral("phone.jpg"));
    QVERIFY(WriteFileBytes(path, bytes));
    choosePhoto(path);
    PictureEx *photo = window->driverPhoto;
    PictureEx *preview = window->driverPreview;
    QCOMPARE(photo->naturalSize(), QSize(4000, 3000));
    // Equal addresses of the pixel data mean that both boxes share one decoded picture and not two
    // equal ones.
    QCOMPARE(preview->picture().constBits(), photo->picture().constBits());
    // The kept picture is smaller than the photo, yet naturalSize() still reports the full 4000 x
    // 3000 and the file's bytes stay complete, so a larger picture can be decoded from them later.
    QVERIFY(photo->picture().width() < 4000);
    QCOMPARE(photo->pictureBytes(), bytes);

    // The reference is scaled from the full decode each time, independently of whatever reduced
    // picture the box keeps.
    const QImage whole = DecodePicture(bytes);
    auto *widthEdit = window->findChild<EditboxEx *>(QStringLiteral("编辑框EX1"));
    auto *heightEdit = window->findChild<EditboxEx *>(QStringLiteral("编辑框EX2"));
    // The sizes go down to 6 pixels and then up again, so a picture reduced for a small size and
    // then enlarged would show up as blurred.
    for (const QSize size :
         {QSize(60, 65), QSize(6, 65), QSize(120, 65), QSize(120, 300), QSize(600, 300)}) {
        type(widthEdit, ToText(size.width()));
        type(heightEdit, ToText(size.height()));
        QCOMPARE(photo->size(), size);
        // The picture held for the new size has to be in place before it is measured.
        VERIFY_AVATAR_SETTLES(*window);
        const QImage reference = whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage shown = Painted(photo);
        const QByteArray what =
            QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toUtf8();
        // Two measures, because a slightly blurred picture still has nearly the right levels on
        // average. The sharpness must reach 95 percent of the reference.
        QVERIFY2(MeanLevelDifference(shown, reference) <= 2, what);
        QVERIFY2(Sharpness(shown) >= 0.95 * Sharpness(reference), what);
    }
    QCOMPARE(Painted(preview).size(), QSize(65, 65));

    // Wider than the photo's own 4000 pixels, so no reduced picture is enough and the box must
    // hold the whole photo again.
    type(widthEdit, QStringLiteral("4100"));
    VERIFY_AVATAR_SETTLES(*window);
    QCOMPARE(photo->picture().size(), QSize(4000, 3000));
}

void TestCanvas::photoGoneBeforeTheRead() {
    const QString path = folder.filePath(QStringLiteral("gone.png"));
    QVERIFY(WriteFileBytes(path, ImageBytes(TwoColours(QSize(10, 10), Qt::red, Qt::red), "png")));
    // Removed after the dialog, before the handler reads it.
    Answering(ConfirmName(path, [path] { QFile::remove(path); }), [this] { clickChangeDriver(); });
    VERIFY_AVATAR_SETTLES(*window);
    // A file that cannot be read empties both boxes, and the former photo does not stay. The
    // photo's size is kept, so the next one appears at 66 x 65.
    QVERIFY(window->driverPhoto->picture().isNull());
    QVERIFY(window->driverPreview->picture().isNull());
    QCOMPARE(window->driverPhoto->size(), QSize(66, 65));
}

void TestCanvas::cancelChangesNothing() {
    const QString path = folder.filePath(QStringLiteral("first.png"));
    QVERIFY(WriteFileBytes(path, ImageBytes(TwoColours(QSize(10, 10), Qt::red, Qt::red), "png")));
    // A photo is chosen first so that cancelling can be told from falling back to the default
    // picture.
    choosePhoto(path);
    const QByteArray chosen = window->driverPhoto->pictureBytes();
    QString prefilled;
    Answering(
        [&prefilled](QFileDialog *dialog) {
            // value(0) gives an empty text when nothing is selected, so a dialog that opens
            // without a name fails in the comparison below instead of crashing here.
            prefilled = dialog->selectedFiles().value(0);
            dialog->reject();
        },
        [this] { clickChangeDriver(); });
    QCOMPARE(prefilled, path); // the last confirmed path fills the next opening
    QCOMPARE(window->driverPhoto->pictureBytes(), chosen);
    QCOMPARE(window->driverPreview->pictureBytes(), chosen);
    QCOMPARE(window->openDialog->fileName(), path);
}

void TestCanvas::openDialogSettings() {
    // Written in the order in which ListedFiles() sorts, capitals first, because the two lists are
    // compared item by item. The mixed endings such as .Png and .TGA show that the filter ignores
    // case.
    const QStringList offered = {
        QStringLiteral("IMG_0001.HEIC"), QStringLiteral("IMG_0001.JPG"), QStringLiteral("a.jpg"),
        QStringLiteral("b.Png"),         QStringLiteral("c.gif"),        QStringLiteral("d.TGA"),
        QStringLiteral("e.bmp"),         QStringLiteral("f.jpeg"),       QStringLiteral("g.jpe"),
        QStringLiteral("h.jfif"),        QStringLiteral("i.webp"),       QStringLiteral("j.heif"),
        QStringLiteral("k.avif")};
    // A folder of its own, since the shared one holds files written by other tests, which would be
    // listed too.
    const QDir here(folder.filePath(QStringLiteral("choices")));
    QVERIFY(here.mkpath(QStringLiteral(".")));
    // The three extra files must not be listed. For m.jpg.txt the last ending decides. One byte of
    // content is enough, as the filter goes by the name alone.
    for (const QString &name :
         offered + QStringList{QStringLiteral("notes.txt"), QStringLiteral("l.tif"),
                               QStringLiteral("m.jpg.txt")})
        QVERIFY(WriteFileBytes(here.filePath(name), QByteArray("x")));
    // The dialog opens in the folder of its last file name, which the directory comparison below
    // relies on.
    window->openDialog->setFileName(here.filePath(QStringLiteral("a.jpg")));
    QStringList listed, shownFilters;
    QString title, directory;
    // Each flag that is checked starts at the value its check rejects, so an answer that never ran
    // cannot pass.
    bool mustExist = false, asksOverwrite = true, native = true, noSuffix = false;
    Answering(
        [&](QFileDialog *dialog) {
            // The folder is read in the background; never leave the dialog open on a failure.
            const bool loaded =
                QTest::qWaitFor([&] { return ListedFiles(dialog).size() >= offered.size(); },
                                ModalAnswerer::DefaultPatienceMs / 2);
            Q_UNUSED(loaded); // the comparison below tells
            // Everything is just collected while the dialog is up and compared after it has
            // closed: a failing comparison in here would return before reject() and leave the
            // dialog open.
            listed = ListedFiles(dialog);
            directory = dialog->directory().absolutePath();
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            // Without the combo box the loop ends at once and the list stays empty, which the
            // comparison after the dialog reports.
            for (int k = 0; types && k < types->count(); ++k)
                shownFilters << types->itemText(k);
            title = dialog->windowTitle();
            mustExist = dialog->fileMode() == QFileDialog::ExistingFile;
            asksOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
            noSuffix = dialog->defaultSuffix().isEmpty();
            dialog->reject();
        },
        [this] { clickChangeDriver(); });
    QVERIFY(noSuffix);
    QCOMPARE(listed, offered);
    QCOMPARE(directory, here.absolutePath());
    // The entry shows the description alone, without the list of patterns that the filter carries.
    QCOMPARE(shownFilters, QStringList{QStringLiteral("阿岚挖掘机驾驶员")});
    QVERIFY(!title.isEmpty()); // the toolkit's own title for an open dialog
    QVERIFY(mustExist);
    QVERIFY(!native);
    bool saving = false;
    // Still true from the open dialog, so it is cleared before the save dialog is asked.
    noSuffix = false;
    // The save dialog asks nothing itself: the export asks about the file it will write.
    Answering(
        [&](QFileDialog *dialog) {
            asksOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            saving = dialog->acceptMode() == QFileDialog::AcceptSave;
            noSuffix = dialog->defaultSuffix().isEmpty();
            dialog->reject();
        },
        [this] { QVERIFY(!window->saveDialog->show(window)); });
    QVERIFY(!asksOverwrite);
    QVERIFY(saving);
    QVERIFY(noSuffix);
}

// Follows a drag from press to release. The events go to the window and not to the photo, because
// the pointer also leaves the photo and the window on the way.
void TestCanvas::driverDrag() {
    clickCheck(window->findChild<ChoiceboxEx *>(QStringLiteral("选择框EX1")));
    QVERIFY(window->moveDriverCheck->isChecked());
    PictureEx *photo = window->driverPhoto;
    const QPoint grabbed(10, 20);
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, photo->mapTo(window, grabbed));
    // The grabbed point stays under the pointer, on the canvas, off it and out of the window.
    for (const QPoint pointer :
         {QPoint(150, 150), QPoint(600, 250), QPoint(-40, 330), QPoint(900, -100)}) {
        QTest::mouseMove(window->windowHandle(), pointer);
        // For the pointer at 600, 250 the photo must lie at 590, 230. Negative places are allowed
        // too: -40, 330 puts it at -50, 310.
        QCOMPARE(photo->pos() + grabbed, pointer);
    }
    QTest::mouseMove(window->windowHandle(), QPoint(200, 210));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, QPoint(200, 210));
    // The release point less the grabbed point: 200 - 10 and 210 - 20.
    QCOMPARE(photo->pos(), QPoint(190, 190));
    QCOMPARE(photo->size(), QSize(66, 65));
    // Released: the photo stays where it is.
    QTest::mouseMove(window->windowHandle(), QPoint(50, 60));
    QCOMPARE(photo->pos(), QPoint(190, 190));
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("按钮EX2")), Qt::LeftButton);
    // 按钮EX2 puts the photo at 133, 119, one pixel below the place it has at the start, and leaves
    // its size alone (see firstResetMovesOnePixelDown()).
    QCOMPARE(photo->geometry(), QRect(133, 119, 66, 65));
}

// The drag depends on the box being ticked now: it is tried with the box never ticked, and again
// after a tick that was taken back.
void TestCanvas::driverDragNeedsTheCheckBox() {
    PictureEx *photo = window->driverPhoto;
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {},
                      photo->mapTo(window, QPoint(10, 10)));
    QTest::mouseMove(window->windowHandle(), QPoint(400, 250));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, QPoint(400, 250));
    QCOMPARE(photo->pos(), QPoint(133, 118));
    // Unticked again after a tick: no drag either.
    auto *check = window->findChild<ChoiceboxEx *>(QStringLiteral("选择框EX1"));
    clickCheck(check);
    clickCheck(check);
    // Makes sure that the two clicks really landed on the box and left it unticked, otherwise the
    // second half would prove nothing new.
    QVERIFY(!check->isChecked());
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {},
                      photo->mapTo(window, QPoint(10, 10)));
    QTest::mouseMove(window->windowHandle(), QPoint(400, 250));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, QPoint(400, 250));
    QCOMPARE(photo->pos(), QPoint(133, 118));
}

// The reset sets a fixed place and does not shift the photo: the first click goes from 118 to 119,
// the second changes nothing.
void TestCanvas::firstResetMovesOnePixelDown() {
    QCOMPARE(window->driverPhoto->pos(), QPoint(133, 118));
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("按钮EX2")), Qt::LeftButton);
    QCOMPARE(window->driverPhoto->pos(), QPoint(133, 119));
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("按钮EX2")), Qt::LeftButton);
    QCOMPARE(window->driverPhoto->pos(), QPoint(133, 119));
}

void TestCanvas::sloganDragAndReset() {
    LabelEx *slogan = window->sloganLabel;
    // Without 选择框EX2 the slogan stays.
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {},
                      slogan->mapTo(window, QPoint(5, 5)));
    QTest::mouseMove(window->windowHandle(), QPoint(50, 80));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, QPoint(50, 80));
    QCOMPARE(slogan->pos(), QPoint(115, 193));
    // Each check box frees its own layer: 选择框EX1 the photo, 选择框EX2 the slogan.
    clickCheck(window->findChild<ChoiceboxEx *>(QStringLiteral("选择框EX2")));
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {},
                      slogan->mapTo(window, QPoint(5, 5)));
    QTest::mouseMove(window->windowHandle(), QPoint(50, 80));
    QTest::mouseMove(window->windowHandle(), QPoint(60, 270));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, QPoint(60, 270));
    // The slogan was grabbed at 5, 5, so the last pointer position 60, 270 gives 55, 265. The stop
    // in between at 50, 80 leaves no trace, and the size is unchanged.
    QCOMPARE(slogan->geometry(), QRect(55, 265, 141, 27));
    // The photo does not follow the slogan's check box.
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {},
                      window->driverPhoto->mapTo(window, QPoint(5, 5)));
    QTest::mouseMove(window->windowHandle(), QPoint(20, 20));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(window->driverPhoto->pos(), QPoint(133, 118));
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("按钮EX3")), Qt::LeftButton);
    // Unlike the photo's reset, 按钮EX3 returns the slogan to exactly the place it starts from.
    QCOMPARE(slogan->geometry(), QRect(115, 193, 141, 27));
}

void TestCanvas::sloganText() {
    auto *edit = window->findChild<EditboxEx *>(QStringLiteral("编辑框EX3"));
    LabelEx *slogan = window->sloganLabel;
    QCOMPARE(edit->text(), QStringLiteral("Lk丶阿岚"));
    edit->setFocus();
    edit->home(false);
    // The label then shows five blanks and not eight: its three initial ones are replaced together
    // with the rest of the text.
    QTest::keyClicks(edit, QStringLiteral("     "));
    QCOMPARE(slogan->text(), QStringLiteral("     Lk丶阿岚"));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(slogan->text(), QString());
    QTest::keyClicks(edit, QStringLiteral(" a "));
    QCOMPARE(slogan->text(), QStringLiteral(" a ")); // blanks kept on both ends
    // The label keeps its size whatever the text, so a short or empty slogan can still be grabbed
    // over the same area.
    QCOMPARE(slogan->geometry(), QRect(115, 193, 141, 27));
}

void TestCanvas::longSloganStaysInsideItsLabel() {
    const QRect label = window->sloganLabel->geometry();
    // The label with a margin of 20 pixels at the sides and 30 above and below, wide enough to
    // catch text that runs on or wraps out of the label.
    const QRect around = label.adjusted(-20, -30, 20, 30);
    const auto shot = [&] { return window->grab(around).toImage(); };
    // The label is cleared directly, so the first shot holds everything around and behind it but
    // no slogan.
    window->sloganLabel->setText(QString());
    const QImage bare = shot();
    type(window->findChild<EditboxEx *>(QStringLiteral("编辑框EX3")),
         QStringLiteral("阿岚的挖掘机驾驶员今天也在认真地工作，铲起一片天空和大地"));
    const QImage withText = shot();
    // Without any visible text the loop below would find no stray ink and pass for the wrong
    // reason.
    QVERIFY(withText != bare);
    // The shots start at the corner of the wider area, so the label is moved into their
    // coordinates: from 115, 193 to 20, 30.
    const QRect inside = label.translated(-around.topLeft());
    // Compares the two shots pixel by pixel and stops at the first difference outside the label,
    // naming its place within the shot.
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            if (!inside.contains(x, y) && bare.pixel(x, y) != withText.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("ink outside the label at %1,%2").arg(x).arg(y)));
}

// Creates the application object that the widgets need and runs the class. The .moc file is
// included after it because a class with Q_OBJECT that is declared in a source file needs its
// generated code in the same file.
QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
