/*
 * Runs the picture catalogue through the main window: numbered picture files on disk become icons
 * in a list, and a press on an icon puts that file's picture on the canvas. Before each test the
 * images folder is refilled with generated files. The test then opens the window, which loads 12
 * items, and may type another count and click the refresh button. Results are read from the list,
 * from the store behind ExcavatorImages() and from the canvas. A file must be changed before
 * openWindow or reload, because those calls read it. Each fixture has a colour computed from its
 * number, so an icon's colour tells which file it came from.
 */
#include "app/catalogue.h"
#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "pack/buttonex.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/iconboxexscrollbar.h"
#include "pack/pictureex.h"
#include "pictures/decode.h"
#include "runtime/rundirectory.h"
#include "runtime/text.h"
#include "support/imagebytes.h"
#include "support/imagecompare.h"
#include "support/picturefixtures.h"
#include "ui/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

using namespace fixtures;
using namespace support;

namespace {
// More files than the 12 loaded by default, so a test can ask for all of them or for more than
// exist.
constexpr int FixtureFiles = 20;

// Picture i is a plain field of its own colour; variant 1 is the same number redrawn.
QColor fixtureColour(int i, int variant) {
    // Picture 5 is (50, 200, 40) and, redrawn, (50, 200, 230). Neighbouring numbers differ by only
    // 10 in red and in green. All components stay within 0 to 255 for numbers up to 25.
    return QColor(10 * i, 250 - 10 * i, variant == 0 ? 40 : 230);
}

// Tests call this again to get the bytes they expect, so the same arguments have to give the same
// bytes. Picture 1 is 83 x 289 and picture 20 is 520 x 80; the height stays positive up to number
// 27.
QByteArray fixturePicture(int i, int variant = 0) {
    // Sizes and shapes differ from picture to picture; every icon is still 99 x 99.
    QImage image(60 + 23 * i + 50 * variant, 300 - 11 * i, QImage::Format_RGB32);
    image.fill(fixtureColour(i, variant));
    QPainter painter(&image);
    painter.drawText(image.rect().adjusted(0, 0, -4, -4), Qt::AlignRight | Qt::AlignBottom,
                     ToText(i));
    // Painting has to be finished before the image is read for encoding.
    painter.end();
    return ImageBytes(image, "JPEG", 95);
}

// Positive notches scroll towards the top; 120 units make one notch. The event is delivered before
// the call returns, so the new scroll position can be read at once.
void wheel(IconboxEx &list, int notches) {
    const QPointF at(list.width() / 2.0, list.height() / 2.0);
    QWheelEvent event(at, list.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&list, &event);
}

// Keys for plain characters; others arrive as an input method commits them.
void type(QWidget &edit, const QString &text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(&edit, char(c.unicode()));
            continue;
        }
        // One event is sent per UTF-16 unit, which is enough for characters such as the full-width
        // digit but would split a surrogate pair.
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QCoreApplication::sendEvent(&edit, &commit);
    }
}

// Scrolls with the mouse wheel until the item's whole cell is in view.
bool scrollIntoView(IconboxEx &list, int item) {
    // With a view 155 pixels high and the item in the third row, the cell starts at 214. One notch
    // brings it to 107, its bottom still out of view, and the next notch shows it whole. The limit
    // on tries ends the loop should the position keep moving without ever fitting the cell.
    for (int tries = 0; tries < 10000; ++tries) {
        const QRect cell = list.itemRect(item);
        if (cell.top() >= 0 && cell.bottom() < list.height())
            return true;
        const int before = list.scrollPosition();
        wheel(list, cell.top() < 0 ? 1 : -1);
        // A notch that moves nothing means the end of the range is reached, or that there is
        // nothing to scroll.
        if (list.scrollPosition() == before)
            return false;
    }
    return false;
}

// Records how many items the list held when the main window was first shown.
class ShowWatcher : public QObject {
public:
    // Stays -1 until a main window is shown; only the first show replaces it.
    int itemsWhenShown = -1;
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *window = qobject_cast<MainWindow *>(watched);
        if (window && event->type() == QEvent::Show && itemsWhenShown < 0)
            itemsWhenShown = window->catalogueList->itemCount();
        // Returning false lets the event go on to its receiver, so watching changes nothing.
        return false;
    }
};
} // namespace

// Qt Test calls initTestCase once, and init and cleanup around each test, or around each row where
// a test has a _data function. A test therefore starts with a full set of files and no window.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultCatalogueBeforeFirstShow();
    void count_data();
    void count();
    void twentyFiles();
    void replacedFileShowsAfterReload();
    void missingFileAtStart();
    void undecodableFile();
    void largeFileKeptAsItsCanvasPicture_data();
    void largeFileKeptAsItsCanvasPicture();
    void pressesThatChooseNothing();
    void cellsAndLooks();
    void overlayScrollBar();
    void reloadResetsScrollAndChoice();

private:
    QString picturePath(int i) const;
    void writePicture(int i, const QByteArray &bytes);
    void openWindow();
    void reload(const QString &typed);
    // inCell is measured from the cell's top left corner, not from the icon's.
    void pressItem(int item, QPoint inCell, Qt::MouseButton button = Qt::LeftButton);
    // The icon starts at (2, 2) in its cell and is 99 x 99, so this point is its centre.
    void pressPicture(int item) { pressItem(item, QPoint(2 + 49, 2 + 49)); }
    // Item and file are separate arguments so that an icon shifted onto the wrong item is noticed.
    void verifyShows(int item, int file, int variant = 0);
    QByteArray canvasBytes() const { return window->canvas->pictureBytes(); }

    QTemporaryDir dir;
    // Turns null by itself when the window is destroyed, which cleanup relies on.
    QPointer<MainWindow> window;
    // Found again by each openWindow and valid only as long as that window lives.
    IconboxEx *list = nullptr;
};

QString TestCatalogue::picturePath(int i) const {
    return dir.path() + QStringLiteral("/images/挖掘机 (") + ToText(i) + QStringLiteral(").jpg");
}

// Truncating lets a test overwrite a fixture with shorter content. The stream closes on return, so
// the whole file is on disk before anything loads it.
void TestCatalogue::writePicture(int i, const QByteArray &bytes) {
    // Written through the plain byte path, so the program must find the name in UTF-8.
    std::ofstream file(picturePath(i).toUtf8().toStdString(), std::ios::binary | std::ios::trunc);
    file.write(bytes.constData(), bytes.size());
}

void TestCatalogue::initTestCase() {
    QVERIFY(dir.isValid());
    SetRunDirectory(dir.path());
}

void TestCatalogue::init() {
    // Tests remove and overwrite files, so the folder is emptied and filled anew each time. The
    // pictures are loaded later, in openWindow: missingFileAtStart deletes a file after this point
    // and still finds its icon blank.
    QDir(dir.path() + QStringLiteral("/images")).removeRecursively();
    QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/images")));
    for (int i = 1; i <= FixtureFiles; ++i)
        writePicture(i, fixturePicture(i));
    InitPictureStore();
}

void TestCatalogue::cleanup() {
    if (window)
        window->close();
    // Deferred deletions normally wait for the event loop. Sending them here destroys the closed
    // window now, so that it is gone before the store is released.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    ReleasePictureStore();
}

void TestCatalogue::openWindow() {
    window = OpenMainWindow();
    QVERIFY(window);
    list = window->findChild<IconboxEx *>(QStringLiteral("图标列表框EX1"));
    QVERIFY(list);
}

// Goes the way a user does: replace the text in the count box, then click refresh. The load is
// finished when the click returns, so callers check the results straight away.
void TestCatalogue::reload(const QString &typed) {
    auto *edit = window->findChild<EditboxEx *>(QStringLiteral("编辑框EX4"));
    auto *button = window->findChild<ButtonEx *>(QStringLiteral("按钮EX9"));
    QVERIFY(edit && button);
    edit->clear();
    type(*edit, typed);
    // Makes sure the box took the text unchanged, leading blanks and letters included, so that the
    // count is tested on exactly what was typed.
    QCOMPARE(edit->text(), typed);
    QTest::mouseClick(button, Qt::LeftButton);
    // No override cursor may be left over once loading is done.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestCatalogue::pressItem(int item, QPoint inCell, Qt::MouseButton button) {
    QVERIFY(scrollIntoView(*list, item));
    // itemRect moves with the scroll position, so the point is worked out only after scrolling.
    const QPoint at = list->itemRect(item).topLeft() + inCell;
    QTest::mousePress(list, button, {}, at);
    QTest::mouseRelease(list, button, {}, at);
}

// A failed check returns from this helper only; the running test is still recorded as failed.
void TestCatalogue::verifyShows(int item, int file, int variant) {
    const QImage icon = list->icon(item, 1);
    QVERIFY2(!icon.isNull(), qPrintable(QStringLiteral("item %1 is blank").arg(item)));
    QCOMPARE(icon.size(), QSize(99, 99));
    QCOMPARE(icon.format(), QImage::Format_ARGB32_Premultiplied);
    // Stretched, not letterboxed: the picture's colour reaches the icon's corners.
    for (const QPoint p : {QPoint(3, 3), QPoint(95, 3), QPoint(3, 60)})
        QVERIFY2(ColourNear(icon.pixel(p), fixtureColour(file, variant), tolerance::Jpeg),
                 qPrintable(QStringLiteral("item %1 does not show file %2").arg(item).arg(file)));
}

void TestCatalogue::defaultCatalogueBeforeFirstShow() {
    ShowWatcher watcher;
    // The filter sits on the application because the window does not exist yet and is shown inside
    // openWindow.
    qApp->installEventFilter(&watcher);
    openWindow();
    qApp->removeEventFilter(&watcher);
    QCOMPARE(watcher.itemsWhenShown, 12);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(list->itemCount(), 12);
    QCOMPARE(list->elementCount(), 1);
    QCOMPARE(ExcavatorImages().count(), 12);
    for (int i = 1; i <= 12; ++i)
        verifyShows(i, i);

    // The count box is read only when the refresh button is clicked.
    auto *edit = window->findChild<EditboxEx *>(QStringLiteral("编辑框EX4"));
    QCOMPARE(edit->text(), QStringLiteral("12"));
    edit->clear();
    type(*edit, QStringLiteral("3"));
    QCOMPARE(list->itemCount(), 12);
    QCOMPARE(ExcavatorImages().count(), 12);
}

void TestCatalogue::count_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("items");
    QTest::newRow("decimal part") << "3.7" << 3;
    QTest::newRow("leading blanks") << "  4" << 4;
    QTest::newRow("full-width digit") << "５" << 5;
    QTest::newRow("digits then letters") << "12abc" << 12;
    // Items 21 to 23 have no file, yet they still take their places in the list.
    QTest::newRow("more than the files") << "23" << 23;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("letters only") << "abc" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-3" << 0;
    // This value still fits in a signed 32-bit integer, so it is the upper bound that applies here
    // and not wrapping.
    QTest::newRow("bounded") << "2000000000" << MaxCatalogueCount;
    // Past 32 bits the count wraps as ToInteger reads it; each of these reads as -2147483648.
    QTest::newRow("one past int max") << "2147483648" << 0;
    QTest::newRow("int min") << "-2147483648" << 0;
    // 6442450944 is 2^32 + 2^31. Dropping 2^32 leaves 2^31, which reads as -2147483648 in a signed
    // 32-bit integer, and a negative count gives an empty list.
    QTest::newRow("one and a half times 2^32") << "6442450944" << 0;
}

void TestCatalogue::count() {
    QFETCH(QString, typed);
    QFETCH(int, items);
    openWindow();
    reload(typed);
    QCOMPARE(list->itemCount(), items);
    QCOMPARE(ExcavatorImages().count(), items);
    for (int i = 1; i <= std::min(items, FixtureFiles); ++i)
        verifyShows(i, i);
    // For items past the last file, a sample of at most five is checked: 21 to 23 for a count of
    // 23, 21 to 25 for the largest count.
    for (int i = FixtureFiles + 1; i <= std::min(items, FixtureFiles + 5); ++i) {
        QVERIFY(list->icon(i, 1).isNull());
        QVERIFY(ExcavatorImages().element(i).bytes.isEmpty());
    }
    // An empty list has no item to choose, so the press goes where the first icon's centre would
    // be and must report nothing.
    if (items == 0) {
        QSignalSpy pressed(list, &IconboxEx::itemPressed);
        QTest::mousePress(list, Qt::LeftButton, {}, QPoint(51, 51));
        QCOMPARE(pressed.count(), 0);
        QVERIFY(!list->findChild<IconListScrollBar *>()->isVisible());
        return;
    }
    // Still running and still choosing, however many items the load made.
    pressPicture(1);
    QCOMPARE(canvasBytes(), fixturePicture(1));
}

void TestCatalogue::twentyFiles() {
    openWindow();
    reload(QStringLiteral("20"));
    QCOMPARE(list->itemCount(), 20);
    QCOMPARE(ExcavatorImages().count(), 20);
    for (int i = 1; i <= 20; ++i) {
        QCOMPARE(ExcavatorImages().element(i).bytes, fixturePicture(i));
        verifyShows(i, i);
    }
    QSignalSpy pressed(list, &IconboxEx::itemPressed);
    pressPicture(15);
    QCOMPARE(pressed.count(), 1);
    // The signal carries the item and the element that was hit; element 1 is the picture.
    QCOMPARE(pressed.at(0), QVariantList({15, 1}));
    QCOMPARE(list->currentItem(), 15);
    QCOMPARE(canvasBytes(), fixturePicture(15));
    QVERIFY(!window->canvas->picture().isNull());
    // The store hands out a copy: it keeps the element for the next choice.
    QCOMPARE(ExcavatorImages().element(15).bytes, fixturePicture(15));
}

void TestCatalogue::replacedFileShowsAfterReload() {
    openWindow();
    pressPicture(5);
    QCOMPARE(canvasBytes(), fixturePicture(5));
    // The number and the count stay the same, so only reading the file again can bring up the new
    // colour.
    writePicture(5, fixturePicture(5, 1));
    reload(QStringLiteral("12"));
    verifyShows(5, 5, 1);
    QCOMPARE(ExcavatorImages().element(5).bytes, fixturePicture(5, 1));
    pressPicture(5);
    QCOMPARE(canvasBytes(), fixturePicture(5, 1));
}

void TestCatalogue::missingFileAtStart() {
    QVERIFY(QFile::remove(picturePath(3)));
    openWindow();
    QCOMPARE(list->itemCount(), 12);
    QVERIFY(list->icon(3, 1).isNull());
    QVERIFY(ExcavatorImages().element(3).bytes.isEmpty());
    // The group holds one picture fewer than the list: each later icon still shows its own file.
    for (int i = 4; i <= 12; ++i)
        verifyShows(i, i);
    // Item 4 is chosen first so that the canvas holds something. The press on blank item 3 must
    // then clear it rather than leave the old picture.
    pressPicture(4);
    QCOMPARE(canvasBytes(), fixturePicture(4));
    pressPicture(3);
    QVERIFY(canvasBytes().isEmpty());
    QVERIFY(window->canvas->picture().isNull());
}

void TestCatalogue::undecodableFile() {
    const QByteArray garbage("this is no picture at all");
    writePicture(6, garbage);
    openWindow();
    QVERIFY(list->icon(6, 1).isNull());
    // A small file's bytes are kept even when they do not decode, and the canvas receives them as
    // they are.
    QCOMPARE(ExcavatorImages().element(6).bytes, garbage);
    for (int i = 7; i <= 12; ++i)
        verifyShows(i, i);
    pressPicture(6);
    QCOMPARE(canvasBytes(), garbage);
}

void TestCatalogue::largeFileKeptAsItsCanvasPicture_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("natural"); // invalid: does not decode
    QTest::newRow("phone photo") << ImageBytes(PhotoLike(QSize(2400, 1800)), "jpeg")
                                 << QSize(2400, 1800);
    QTest::newRow("12 MP photo") << ImageBytes(PhotoLike(QSize(4000, 3000)), "jpeg")
                                 << QSize(4000, 3000);
    QTest::newRow("png") << ImageBytes(PhotoLike(QSize(1200, 900)), "png") << QSize(1200, 900);
    // At 260 pixels wide this picture is only about 5 high (150 * 260 / 8000), so an icon enlarged
    // from it would differ clearly from one made from the file.
    QTest::newRow("panorama thinner than an icon on the canvas")
        << ImageBytes(PhotoLike(QSize(8000, 150)), "png") << QSize(8000, 150);
    // 300000 bytes exceed the limit of 270400, so this row takes the path for large files although
    // nothing can be decoded.
    QTest::newRow("undecodable") << QByteArray(300000, 'x') << QSize();
}

// A file larger than the canvas's picture is kept only as that picture: the canvas shows what
// it would make of the file's bytes, and the icon is the file's, whether the default load or a
// reload read it.
void TestCatalogue::largeFileKeptAsItsCanvasPicture() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, natural);
    // 260 * 260 pixels of 4 bytes make 270400. A smaller file would keep its bytes and not test
    // this path.
    QVERIFY(bytes.size() > 260 * 260 * 4);
    writePicture(5, bytes);
    openWindow();
    const auto painted = [](PictureEx &box) {
        QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Empty render flags leave out the window background and child widgets, so both images
        // hold only what the box itself paints.
        box.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    };
    // The reference box gets the whole file, with the canvas's size, and the result is compared
    // with what the canvas makes of the reduced picture.
    PictureEx fromBytes;
    fromBytes.setDisplayMode(PictureEx::DisplayMode::Fit);
    fromBytes.resize(window->canvas->size());
    fromBytes.setPictureBytes(bytes);
    const QImage expected = painted(fromBytes);
    const QImage icon = DecodePicture(bytes, QSize(99, 99));
    for (int load = 0; load < 2; ++load) {
        if (load == 1)
            reload(QStringLiteral("12"));
        // Fetched again on each pass, after the reload, so that it refers to the element of the
        // current load.
        const CatalogueElement &element = ExcavatorImages().element(5);
        QVERIFY(element.bytes.isEmpty());
        QVERIFY(element.picture.sizeInBytes() <= 260 * 260 * 4);
        pressPicture(5);
        if (!natural.isValid()) {
            QVERIFY(element.picture.isNull());
            QVERIFY(list->icon(5, 1).isNull());
            QVERIFY(window->canvas->picture().isNull());
            QVERIFY(window->canvas->drawnRect().isEmpty());
            continue;
        }
        QCOMPARE(element.naturalSize, natural);
        QCOMPARE(window->canvas->drawnRect(), fromBytes.drawnRect());
        const QImage shown = painted(*window->canvas);
        // The two pictures are scaled along different paths, so a small mean difference is
        // allowed. The sharpness check below catches slight blurring that a mean could hide.
        QVERIFY2(MeanLevelDifference(shown, expected) <= 1.5,
                 qPrintable(QString::number(MeanLevelDifference(shown, expected))));
        QVERIFY(Sharpness(shown) >= 0.95 * Sharpness(expected));
        QVERIFY(MeanLevelDifference(list->icon(5, 1), icon) <= 2);
        // The neighbouring item must still show its own small file.
        verifyShows(6, 6);
    }
}

void TestCatalogue::pressesThatChooseNothing() {
    openWindow();
    pressPicture(2);
    QCOMPARE(canvasBytes(), fixturePicture(2));
    QSignalSpy pressed(list, &IconboxEx::itemPressed);

    // The margin around the picture: an event with element 0, the item becomes current.
    // (QTest takes the point (0, 0) for the widget's centre, so the corner is probed at (0, 1).)
    for (const QPoint margin : {QPoint(0, 1), QPoint(1, 50), QPoint(101, 101), QPoint(50, 101)}) {
        pressItem(4, margin);
        // Taking the entry out leaves the spy empty, so each point must produce its own event.
        QCOMPARE(pressed.takeFirst(), QVariantList({4, 0}));
    }
    QCOMPARE(list->currentItem(), 4);
    QCOMPARE(canvasBytes(), fixturePicture(2));

    // Between two cells and below the last row: no item, no event.
    QVERIFY(scrollIntoView(*list, 1));
    // The gap is at least 5 pixels wide, so 3 pixels past the cell's right edge lies before the
    // next cell.
    const QPoint between = list->itemRect(1).topRight() + QPoint(3, 50);
    QTest::mousePress(list, Qt::LeftButton, {}, between);
    QVERIFY(scrollIntoView(*list, 12));
    QTest::mousePress(list, Qt::LeftButton, {}, list->itemRect(12).bottomLeft() + QPoint(50, 3));
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(list->currentItem(), 4);

    // The right button starts nothing.
    pressItem(5, QPoint(51, 51), Qt::RightButton);
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(list->currentItem(), 4);
    QCOMPARE(canvasBytes(), fixturePicture(2));

    // A press on the current item's picture chooses it again.
    pressPicture(4);
    QCOMPARE(canvasBytes(), fixturePicture(4));
    // Empties the picture in the document first. Otherwise the canvas would hold the right bytes
    // already and the second press would prove nothing.
    window->document.change({.excavator = ScalablePicture()});
    pressPicture(4);
    QCOMPARE(canvasBytes(), fixturePicture(4));
    QCOMPARE(pressed.count(), 2);
}

void TestCatalogue::cellsAndLooks() {
    openWindow();
    // 102 x 102 cells, 5 apart at least; the spare width widens the gaps between the columns.
    const QRect first = list->itemRect(1);
    QCOMPARE(first, QRect(0, 0, 102, 102));
    int columns = 1;
    while (list->itemRect(columns + 1).top() == 0)
        ++columns;
    // n columns need 102 * n + 5 * (n - 1) = 107 * n - 5 pixels, hence the 5 added to the width. A
    // width of 316 gives 321 / 107 = 3 columns.
    QCOMPARE(columns, (list->width() + 5) / 107);
    QCOMPARE(list->itemRect(columns).right(), list->width() - 1);
    const int gap = list->itemRect(2).left() - first.right() - 1;
    QVERIFY(gap >= 5);
    // Spare pixels do not always divide evenly among the gaps, so one pixel of difference is
    // accepted.
    for (int c = 2; c < columns; ++c)
        QVERIFY(qAbs(list->itemRect(c + 1).left() - list->itemRect(c).right() - 1 - gap) <= 1);
    QCOMPARE(list->itemRect(columns + 1), first.translated(0, 107));

    // No background of its own; the icon sits at (2, 2) of its cell; the current item is marked.
    const auto rendered = [this] {
        QImage image(list->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Without the flag for the window background, pixels the list does not paint keep alpha 0,
        // which the checks below read.
        list->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    QImage plain = rendered();
    QCOMPARE(qAlpha(plain.pixel(first.right() + 3, 50)), 0);
    QCOMPARE(qAlpha(plain.pixel(1, 1)), 0);
    QVERIFY(ColourNear(plain.pixel(2 + 3, 2 + 3), fixtureColour(1, 0), tolerance::Jpeg));
    pressPicture(1);
    QImage chosen = rendered();
    // Both points are in the margin outside the icon, so only the mark of the current item can
    // have painted them.
    QVERIFY(qAlpha(chosen.pixel(1, 1)) > 0);
    QVERIFY(qAlpha(chosen.pixel(0, 50)) > 0);
    QCOMPARE(qAlpha(chosen.pixel(list->itemRect(2).left() + 1, 1)), 0);
}

void TestCatalogue::overlayScrollBar() {
    openWindow();
    auto *bar = list->findChild<IconListScrollBar *>();
    QVERIFY(bar);
    QVERIFY(bar->isVisible()); // 12 items overflow 155 pixels
    // The columns use the full width of the list, so the bar lies over the last of them.
    QCOMPARE(bar->geometry(), QRect(list->width() - 10, 0, 10, list->height()));

    wheel(*list, -1);
    // One notch moves one row: 102 pixels of cell and 5 of gap.
    QCOMPARE(list->scrollPosition(), 107);
    wheel(*list, 1);
    QCOMPARE(list->scrollPosition(), 0);

    // Four pixels from either end of the bar hits an arrow, which moves by ArrowStep rather than
    // by a row.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(5, bar->height() - 4));
    QCOMPARE(list->scrollPosition(), IconListScrollBar::ArrowStep);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(5, 4));
    QCOMPARE(list->scrollPosition(), 0);

    // Dragging the thumb to the bottom reaches the last row.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(5, 15));
    QTest::mouseMove(bar, QPoint(5, bar->height() + 200));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(5, bar->height() + 200));
    QCOMPARE(list->scrollPosition(), bar->maximum());
    QCOMPARE(list->itemRect(12).bottom(), list->height() - 1);

    // A press on the bar never reaches the items beneath it.
    QSignalSpy pressed(list, &IconboxEx::itemPressed);
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(5, bar->height() / 2));
    QCOMPARE(pressed.count(), 0);

    // Three items no longer overflow, so the bar disappears and the wheel has nothing to move.
    reload(QStringLiteral("3"));
    QVERIFY(!bar->isVisible());
    wheel(*list, -1);
    QCOMPARE(list->scrollPosition(), 0);
}

void TestCatalogue::reloadResetsScrollAndChoice() {
    openWindow();
    pressPicture(12);
    QVERIFY(list->scrollPosition() > 0);
    QCOMPARE(list->currentItem(), 12);
    reload(QStringLiteral("12"));
    QCOMPARE(list->scrollPosition(), 0);
    // Items count from 1, so 0 means that none is current.
    QCOMPARE(list->currentItem(), 0);
    // The reload replaces the icon element instead of adding a second one.
    QCOMPARE(list->elementCount(), 1);
    verifyShows(12, 12);
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
