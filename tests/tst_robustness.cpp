// Bad pictures through every door of the program, and saving where the disk refuses: each box
// shows the picture or nothing, no export carries memory that no file supplied, the program
// keeps running, and a failed save leaves the old file as it was and says why.

#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "badpictures.h"
#include "compose/export.h"
#include "pack/buttonex.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/messageboxex.h"
#include "pack/pictureex.h"
#include "paint/scenepictures.h"
#include "pictures/decode.h"
#include "pictures/fit.h"
#include "runtime/fileerrors.h"
#include "runtime/files.h"
#include "runtime/rundirectory.h"
#include "runtime/text.h"
#include "support/avatarwindow.h"
#include "support/imagebytes.h"
#include "support/modalanswerer.h"
#include "support/programrun.h"
#include "ui/mainwindow.h"

#include <QDataStream>
#include <QDir>
#include <QFileDialog>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using badpictures::Case;
using badpictures::Expect;
using namespace support;

namespace {

const QString SuccessText = QStringLiteral("已成功生成铲影坊！");

QString FailureText(const QString &fileName, int error) {
    return QStringLiteral("无法保存“%1”：%2").arg(fileName, FileErrorText(error));
}

QString CatalogueName(int i) {
    return QStringLiteral("挖掘机 (") + ToText(i) + QStringLiteral(").jpg");
}

QString PhotoName(int i) {
    return QStringLiteral("photo %1.png").arg(i);
}

// Leaves freed heap blocks of every size, well past the largest picture a case decodes, full of the
// pattern: a reader that does not write every pixel then returns different pictures after
// different patterns.
void DirtyTheHeap(int pattern) {
    std::vector<void *> blocks;
    for (std::size_t bytes = 64; bytes <= std::size_t(1) << 20; bytes += bytes / 2 + 16) {
        blocks.push_back(std::malloc(bytes));
        std::memset(blocks.back(), pattern, bytes);
    }
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block)
        std::free(*block);
}

// Decoded twice over differently dirtied heaps; a difference is memory the bytes did not supply.
QImage DecodeTwice(const QByteArray &bytes, QSize scaled, bool *same) {
    DirtyTheHeap(0x5A);
    const QImage first = DecodePicture(bytes, scaled);
    DirtyTheHeap(0xC3);
    const QImage second = DecodePicture(bytes, scaled);
    *same = first == second;
    return first;
}

// Every file decoded, whole and as a 99 x 99 icon, by the decoder in a process of its own whose
// heap hands out memory filled with the byte (glibc's MALLOC_PERTURB_, or AddressSanitizer's
// fill in a sanitizer build): two, in the order decoded, per file.
QList<QImage> DecodedOnFilledHeap(const QStringList &files, int fill) {
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("decoded"));
    const QString asan = qEnvironmentVariable("ASAN_OPTIONS");
    support::Launch launch;
    launch.environment = {
        {QStringLiteral("MALLOC_PERTURB_"), QString::number(fill)},
        {QStringLiteral("ASAN_OPTIONS"),
         asan + (asan.isEmpty() ? "" : ":") +
             QStringLiteral("malloc_fill_byte=%1:max_malloc_fill_size=%2").arg(fill).arg(INT_MAX)}};
    launch.timeLimitMs = 240000;
    if (!support::RunProgram(QStringLiteral(DECODE_PROBE), QStringList{output} + files, launch)
             .succeeded())
        return {};
    QFile in(output);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QDataStream stream(&in);
    QList<QImage> images;
    while (!stream.atEnd()) {
        qint32 format = 0, width = 0, height = 0;
        stream >> format >> width >> height;
        QImage image(width, height, QImage::Format(format));
        const qsizetype rowBytes = (qsizetype(width) * image.depth() + 7) / 8;
        for (int y = 0; y < height; ++y)
            stream.readRawData(reinterpret_cast<char *>(image.scanLine(y)), int(rowBytes));
        images << (width > 0 ? image : QImage());
    }
    return images;
}

// What an export of the canvas writes, as pixels.
QImage Exported(MainWindow &window) {
    return QImage::fromData(EncodeCanvas(window, PictureFormat::Png), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

// The same box given a clean, lossless copy of what the decoder made of the case (nothing when
// it made nothing): the export must then be identical.
QByteArray CleanCopy(const QByteArray &bytes) {
    const QImage decoded = DecodePicture(bytes);
    return decoded.isNull() ? QByteArray() : ImageBytes(decoded, "png");
}

bool Matches(const QImage &image, const Case &c) {
    switch (c.expect) {
    case Expect::Decodes:
        return image.size() == c.size;
    case Expect::Nothing:
        return image.isNull();
    case Expect::Either:
        return true;
    }
    return false;
}

// Answers every modal window that opens while a handler runs: a file dialog gets the path, a
// replace question Yes, any other box is recorded in *boxes and dismissed.
ModalAnswerer::Step AnswerEveryWindow(const QString &path, QStringList *boxes) {
    const ModalAnswerer::Step confirm = ConfirmName(path);
    const ModalAnswerer::Step yes = PressButton(QMessageBox::Yes);
    const ModalAnswerer::Step dismiss = Dismiss();
    return [=](QWidget *modal) {
        auto *box = qobject_cast<MessageBoxEx *>(modal);
        if (qobject_cast<QFileDialog *>(modal)) {
            confirm(modal);
        } else if (box && box->button(MessageBoxEx::Answer::Yes)) {
            yes(modal);
        } else {
            if (box)
                *boxes << box->text();
            dismiss(modal);
        }
    };
}

// A dialog that stays open after its answer (a folder was typed) is dismissed after this long.
constexpr int Patience = 1000;

void Wheel(IconboxEx &list, int notches) {
    const QPointF at(list.width() / 2.0, list.height() / 2.0);
    QWheelEvent event(at, list.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&list, &event);
}

// Presses an item's picture as a user would: scrolled into view first.
bool PressPicture(IconboxEx &list, int item) {
    for (int tries = 0; tries < 1000; ++tries) {
        const QRect cell = list.itemRect(item);
        if (cell.top() >= 0 && cell.bottom() < list.height()) {
            QTest::mouseClick(&list, Qt::LeftButton, {}, cell.topLeft() + QPoint(51, 51));
            return true;
        }
        Wheel(list, cell.top() < 0 ? 1 : -1);
    }
    return false;
}

QStringList Listing(const QString &folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestRobustness : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void decode_data();
    void decode();
    void catalogueDoor();
    void driverPhotoDoor_data();
    void driverPhotoDoor();
    void saveOntoFullDisk_data();
    void saveOntoFullDisk();
    void saveOverReadOnlyFile();
    void fitOfExtremeSizes_data();
    void fitOfExtremeSizes();

private:
    void addCaseRows();
    // Presses the export button (the PNG one when none is given) and answers what it opens.
    QStringList exportAs(MainWindow &window, const QString &pathWithoutExtension,
                         ButtonEx *button = nullptr);
    QString catalogueFolder() const { return run.path() + QStringLiteral("/images"); }

    QList<Case> corpus;
    QList<QImage> onHeapFilledOnce, onHeapFilledOtherwise; // two per case: whole, icon
    QTemporaryDir run;
    QTemporaryDir photos;
};

void TestRobustness::initTestCase() {
    // Every bad case makes the readers complain; the complaints are expected, not news.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
    QVERIFY(run.isValid() && photos.isValid());
    corpus = badpictures::Corpus();
    QVERIFY(QDir().mkpath(catalogueFolder()));
    QVERIFY(badpictures::WriteCorpus(corpus, catalogueFolder(), CatalogueName));
    QVERIFY(badpictures::WriteCorpus(corpus, photos.path(), PhotoName));
    SetRunDirectory(run.path());
    InitPictureStore();
    QStringList files;
    for (int k = 0; k < corpus.size(); ++k)
        files << photos.path() + u'/' + PhotoName(k + 1);
    onHeapFilledOnce = DecodedOnFilledHeap(files, 0x5A);
    onHeapFilledOtherwise = DecodedOnFilledHeap(files, 0xC3);
    QCOMPARE(onHeapFilledOnce.size(), 2 * corpus.size());
    QCOMPARE(onHeapFilledOtherwise.size(), 2 * corpus.size());
}

void TestRobustness::cleanupTestCase() {
    ReleasePictureStore();
}

void TestRobustness::addCaseRows() {
    QTest::addColumn<int>("index");
    for (int k = 0; k < corpus.size(); ++k)
        QTest::newRow(qPrintable(corpus[k].name)) << k;
}

void TestRobustness::decode_data() {
    addCaseRows();
}

// The decoder itself: the expected result at full size, a scaled decode that is the picture's
// size or nothing, and the same pixels however the heap was left, in this process and in fresh
// ones whose heaps hand out memory filled with different bytes.
void TestRobustness::decode() {
    QFETCH(int, index);
    const Case &c = corpus[index];
    bool same = false;
    const QImage full = DecodeTwice(c.bytes, QSize(), &same);
    QVERIFY2(same, "pixels that the bytes did not supply");
    for (const int k : {2 * index, 2 * index + 1}) {
        QVERIFY2(onHeapFilledOnce[k] == onHeapFilledOtherwise[k],
                 "pixels that the bytes did not supply, on a filled heap");
        const QImage here = DecodePicture(c.bytes, k % 2 ? QSize(99, 99) : QSize());
        QVERIFY(onHeapFilledOnce[k] == here);
    }
    QVERIFY2(Matches(full, c), qPrintable(QStringLiteral("decoded to %1 x %2, null %3")
                                              .arg(full.width())
                                              .arg(full.height())
                                              .arg(full.isNull())));
    const QImage icon = DecodeTwice(c.bytes, QSize(99, 99), &same);
    QVERIFY(same);
    QVERIFY(icon.isNull() || icon.size() == QSize(99, 99));
    // An icon shows what the canvas would: a picture refused in full is refused as an icon.
    QCOMPARE(icon.isNull(), full.isNull());
}

// Every case as catalogue picture i: its icon after a reload, a press that hands it to the
// canvas, the export of that canvas, and the same icons again after a second reload.
void TestRobustness::catalogueDoor() {
    QPointer<MainWindow> window = OpenMainWindow();
    QVERIFY(window);
    IconboxEx &list = *window->catalogueList;
    QCOMPARE(list.itemCount(), 12); // the first twelve cases, through the default load
    QList<QImage> firstIcons;
    for (int reload = 0; reload < 2; ++reload) {
        window->countEdit->setFocus();
        window->countEdit->selectAll();
        QTest::keyClicks(window->countEdit, ToText(int(corpus.size())));
        QTest::mouseClick(window->refreshButton, Qt::LeftButton);
        QCOMPARE(list.itemCount(), int(corpus.size()));
        for (int i = 1; i <= corpus.size(); ++i) {
            const Case &c = corpus[i - 1];
            const QByteArray what = QStringLiteral("item %1, %2").arg(i).arg(c.name).toUtf8();
            const QImage icon = list.icon(i, 1);
            QVERIFY2(icon.isNull() == DecodePicture(c.bytes).isNull(), what);
            if (!icon.isNull())
                QVERIFY2(icon ==
                             DecodePicture(c.bytes, QSize(99, 99)).convertToFormat(icon.format()),
                         what);
            if (reload == 0)
                firstIcons << icon;
            else
                QVERIFY2(icon == firstIcons[i - 1], what);
        }
    }
    for (int i = 1; i <= corpus.size(); ++i) {
        const Case &c = corpus[i - 1];
        const QByteArray what = QStringLiteral("item %1, %2").arg(i).arg(c.name).toUtf8();
        QVERIFY2(PressPicture(list, i), what);
        // A file larger than the canvas's picture is kept only as that picture, and hands it.
        const QByteArray handed = window->canvas->pictureBytes();
        QVERIFY2(handed == c.bytes || (handed.isEmpty() && c.bytes.size() > 260 * 260 * 4), what);
        QVERIFY2(Matches(window->canvas->picture(), c), what);
        const QImage exported = Exported(*window);
        QVERIFY2(!exported.isNull(), what);
        window->document.change({.excavator = CatalogueExcavator(CleanCopy(c.bytes))});
        QVERIFY2(Exported(*window) == exported, what);
    }
    delete window;
}

void TestRobustness::driverPhotoDoor_data() {
    addCaseRows();
}

// Every case chosen as the driver photo through the real open dialog, then exported.
void TestRobustness::driverPhotoDoor() {
    QFETCH(int, index);
    const Case &c = corpus[index];
    const std::unique_ptr<MainWindow> window(BuildMainWindow());
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QByteArray before = window->driverPhoto->pictureBytes();
    {
        QStringList boxes;
        const ModalAnswerer answerer(
            AnswerEveryWindow(photos.path() + u'/' + PhotoName(index + 1), &boxes), Patience);
        QTest::mouseClick(window->changeDriverButton, Qt::LeftButton);
        QCOMPARE(boxes, QStringList());
    }
    VERIFY_AVATAR_SETTLES(*window);
    PictureEx &photo = *window->driverPhoto;
    if (c.node == badpictures::Node::Folder) {
        // The dialog does not confirm a folder: nothing changes.
        QCOMPARE(photo.pictureBytes(), before);
    } else {
        QCOMPARE(photo.pictureBytes(), c.bytes);
        QVERIFY(Matches(photo.picture(), c));
        QCOMPARE(window->driverPreview->picture(), photo.picture());
    }
    const QImage exported = Exported(*window);
    QVERIFY(!exported.isNull());
    support::PutPhoto(*window, CleanCopy(photo.pictureBytes()));
    QCOMPARE(Exported(*window), exported);
}

QStringList TestRobustness::exportAs(MainWindow &window, const QString &pathWithoutExtension,
                                     ButtonEx *button) {
    QStringList boxes;
    const ModalAnswerer answerer(AnswerEveryWindow(pathWithoutExtension, &boxes), Patience);
    QTest::mouseClick(button ? button : window.exportPngButton, Qt::LeftButton);
    return boxes;
}

void TestRobustness::saveOntoFullDisk_data() {
    QTest::addColumn<int>("button"); // 0 JPEG, 1 PNG, 2 GIF
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("replacing");
    const char *const buttons[] = {"JPEG", "PNG", "GIF"};
    const char *const extensions[] = {".jpg", ".png", ".Gif"};
    for (int b = 0; b < 3; ++b) {
        QTest::addRow("%s over an existing file", buttons[b]) << b << extensions[b] << true;
        QTest::addRow("%s as a new file", buttons[b]) << b << extensions[b] << false;
    }
}

// A disk with no room left: the write fails, the old file stays, nothing is left behind, and the
// box gives the system's reason. The canvas's GIF is small enough to sit whole in a write buffer.
void TestRobustness::saveOntoFullDisk() {
    QFETCH(int, button);
    QFETCH(QString, extension);
    QFETCH(bool, replacing);
    if (geteuid() != 0)
        QSKIP("Mounting a small tmpfs needs root; the full disk is not tried.");
    QTemporaryDir mountPoint;
    QVERIFY(mountPoint.isValid());
    const QString disk = mountPoint.path();
    if (!RunProgram(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=256k", "tmpfs", disk})
             .succeeded())
        QSKIP(
            "Could not mount a tmpfs here (no privilege for mounts); the full disk is not tried.");
    const auto unmount = qScopeGuard([&] { RunProgram(QStringLiteral("umount"), {disk}); });

    const QString name = QStringLiteral("avatar") + extension;
    const QByteArray old = ImageBytes(QImage(20, 20, QImage::Format_RGB32), "png");
    if (replacing)
        QVERIFY(WriteFileBytes(disk + u'/' + name, old));
    QFile filler(disk + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    filler.close();

    const std::unique_ptr<MainWindow> window(BuildMainWindow());
    QVERIFY(window);
    window->show();
    ButtonEx *const buttons[] = {window->exportJpgButton, window->exportPngButton,
                                 window->exportGifButton};
    QCOMPARE(exportAs(*window, disk + QStringLiteral("/avatar"), buttons[button]),
             QStringList({FailureText(name, ENOSPC)}));
    if (replacing) {
        QCOMPARE(Listing(disk), QStringList({name, "filler"}));
        QCOMPARE(ReadFileBytes(disk + u'/' + name), old);
    } else {
        QCOMPARE(Listing(disk), QStringList({"filler"}));
    }
}

// A file marked read-only is not replaced, also for root, whom the kernel would let write.
void TestRobustness::saveOverReadOnlyFile() {
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/avatar.png");
    const QByteArray old = ImageBytes(QImage(20, 20, QImage::Format_RGB32), "png");
    QVERIFY(WriteFileBytes(path, old));
    const QFile::Permissions readOnly =
        QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(path, readOnly));

    const std::unique_ptr<MainWindow> window(BuildMainWindow());
    QVERIFY(window);
    window->show();
    QCOMPARE(exportAs(*window, folder.path() + QStringLiteral("/avatar")),
             QStringList({FailureText("avatar.png", EACCES)}));
    QCOMPARE(Listing(folder.path()), QStringList({"avatar.png"}));
    QCOMPARE(ReadFileBytes(path), old);
    QVERIFY(
        !(QFile::permissions(path) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)));
    QVERIFY(!WriteFileBytes(path, "new"));
    QCOMPARE(ReadFileBytes(path), old);
}

void TestRobustness::fitOfExtremeSizes_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("area");
    // Found by fuzz_decode: with the factor rounded to thousandths both sides overshoot the area.
    QTest::newRow("1639528518 x 1639528448 in 690563369 x 690563369")
        << QSize(1639528518, 1639528448) << QSize(690563369, 690563369);
    QTest::newRow("largest picture, 1 x 1 area") << QSize(INT_MAX, INT_MAX) << QSize(1, 1);
    QTest::newRow("largest width, 1 pixel high") << QSize(INT_MAX, 1) << QSize(260, 260);
    QTest::newRow("1 x 1 in the largest area") << QSize(1, 1) << QSize(INT_MAX, INT_MAX);
}

// Never enlarged, never empty, and beyond the area by no more than the factor's rounding.
void TestRobustness::fitOfExtremeSizes() {
    QFETCH(QSize, picture);
    QFETCH(QSize, area);
    const QRect drawn = FitRect(picture, area);
    QVERIFY(drawn.width() >= 1 && drawn.height() >= 1);
    QVERIFY(drawn.width() <= picture.width() && drawn.height() <= picture.height());
    QVERIFY(qint64(drawn.width()) <= qint64(area.width()) + area.width() / 1999 + 1);
    QVERIFY(qint64(drawn.height()) <= qint64(area.height()) + area.height() / 1999 + 1);
}

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
