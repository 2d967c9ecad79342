// The avatar export driven through the real main window: its three buttons, the save dialog, the
// replace question and the success message, and the files they write.

#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "compose/capture.h"
#include "pack/commondlg.h"
#include "pack/messageboxex.h"
#include "pack/pictureex.h"
#include "pictures/bmpwriter.h"
#include "runtime/fileerrors.h"
#include "runtime/rundirectory.h"
#include "support/avatarwindow.h"
#include "support/imagebytes.h"
#include "support/imagecompare.h"
#include "support/modalanswerer.h"
#include "ui/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <functional>

using namespace support;

namespace {
const QString SuccessText = QStringLiteral("已成功生成铲影坊！");
const QString Caption = QStringLiteral("信息：");
const QString FailureCaption = QStringLiteral("错误：");

// What stands in the way of an export's write.
enum class Obstacle {
    None,
    FolderBecomesFile,
    FolderHoldsName,
    FifoHoldsName,
    DeviceHoldsName,
    FolderWithoutWriteRight,
};

// The failed-save box for the file name, up to the reason.
QString failurePrefix(const QString &fileName) {
    return FailureCaption + QStringLiteral("|无法保存“%1”：").arg(fileName);
}

// The kind of node at path, not following a link; 0 for nothing.
mode_t nodeType(const QString &path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// A device node at path. Root makes its own null device there, so a save that wrongly replaced
// the node replaces nothing of the system's; anyone else gets a link to /dev/null, which only
// root could replace.
bool makeDevice(const QString &path) {
    if (geteuid() == 0)
        return mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    return QFile::link(QStringLiteral("/dev/null"), path);
}

// A photo-like canvas picture: smooth gradients, a soft disc and hard, slanted edges.
QImage canvasPicture() {
    QImage image(260, 260, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 260, 260);
    sky.setColorAt(0, QColor(200, 70, 40));
    sky.setColorAt(1, QColor(40, 120, 220));
    painter.fillRect(image.rect(), sky);
    QRadialGradient sun(170, 80, 60);
    sun.setColorAt(0, QColor(255, 240, 150));
    sun.setColorAt(1, QColor(255, 240, 150, 0));
    painter.fillRect(image.rect(), sun);
    painter.translate(60, 200);
    painter.rotate(-20);
    painter.fillRect(QRect(0, 0, 120, 30), QColor(230, 180, 20));
    painter.fillRect(QRect(20, -40, 40, 40), QColor(30, 30, 30));
    return image;
}

QImage solid(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage toRgb(const QImage &image) {
    return image.convertToFormat(QImage::Format_RGB888);
}

// The canvas as the export captures it, read back by Qt's own bitmap reader.
QImage capturedCanvas(const MainWindow &window) {
    const PictureEx *canvas = window.canvas;
    return toRgb(
        QImage::fromData(CaptureWindowBmp(canvas, canvas->width(), canvas->height()), "BMP"));
}

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList entries(const QString &dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The success box, and the failure box in the same voice: the program's own box, OK alone.
void checkMessageLooks(QWidget *modal, QStringList *faults) {
    auto *box = qobject_cast<MessageBoxEx *>(modal);
    if (!box) {
        *faults << QStringLiteral("not the program's message box");
        return;
    }
    if (box->answers() != QList{MessageBoxEx::Answer::Ok})
        *faults << QStringLiteral("message box has buttons other than OK");
    if (box->windowModality() != Qt::ApplicationModal)
        *faults << QStringLiteral("message box is not application-modal");
}
} // namespace

class TestExport : public QObject {
    Q_OBJECT

private:
    QPointer<MainWindow> window;
    std::unique_ptr<QTemporaryDir> folder;
    QStringList faults;

    QString at(const QString &name) const { return folder->filePath(name); }

    QWidget *control(const char *name) const {
        return window->findChild<QWidget *>(QString::fromUtf8(name));
    }

    // Presses the export button while the script answers what it opens.
    QStringList press(const char *button, QList<ModalAnswerer::Step> steps,
                      QStringList *prefills = nullptr) {
        ModalAnswerer answerer(std::move(steps));
        QTest::mouseClick(control(button), Qt::LeftButton);
        QCoreApplication::processEvents();
        faults += answerer.problems();
        if (prefills)
            *prefills = answerer.prefills();
        return answerer.seen();
    }

    ModalAnswerer::Step acceptMessage() {
        return PressButton(QMessageBox::Ok,
                           [this](QWidget *box) { checkMessageLooks(box, &faults); });
    }

    // One export that is expected to succeed without a replace question.
    void exportAs(const char *button, const QString &name) {
        QCOMPARE(press(button, {ConfirmName(name), acceptMessage()}),
                 QStringList({"dialog", Caption + u'|' + SuccessText}));
    }

private slots:
    void initTestCase() {
        folder = std::make_unique<QTemporaryDir>();
        SetRunDirectory(folder->path());
        InitPictureStore();
    }

    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        faults.clear();
        window = OpenMainWindow();
        QVERIFY(window);
    }

    void cleanup() {
        delete window;
        QCOMPARE(faults, QStringList());
    }

    void cleanupTestCase() { ReleasePictureStore(); }

    // The writer's layout for widths that need row padding, checked against Qt's bitmap reader
    // and against its own reverse parse.
    void bitmapLayout_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1 x 1, 1 padding byte") << QSize(1, 1);
        QTest::newRow("2 x 3, 2 padding bytes") << QSize(2, 3);
        QTest::newRow("3 x 2, 3 padding bytes") << QSize(3, 2);
        QTest::newRow("4 x 5, no padding") << QSize(4, 5);
        QTest::newRow("7 x 1") << QSize(7, 1);
    }

    void bitmapLayout() {
        QFETCH(QSize, size);
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(10 + 40 * x, 20 + 50 * y, 200 - 20 * x - 10 * y));
        const QByteArray bytes = BitmapFileBytes(image);
        const int stride = (24 * size.width() + 31) / 32 * 4;
        QCOMPARE(bytes.size(), 54 + stride * size.height());
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 2), quint32(bytes.size()));
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 34),
                 quint32(stride * size.height()));
        for (int y = 0; y < size.height(); ++y) {
            const char *row = bytes.constData() + 54 + (size.height() - 1 - y) * stride;
            QCOMPARE(QByteArray(row + 3 * size.width(), stride - 3 * size.width()),
                     QByteArray(stride - 3 * size.width(), '\0'));
            QCOMPARE(quint8(row[0]), quint8(qBlue(image.pixel(0, y))));
            QCOMPARE(quint8(row[2]), quint8(qRed(image.pixel(0, y))));
        }
        QCOMPARE(toRgb(QImage::fromData(bytes, "BMP")), toRgb(image));
        QCOMPARE(BitmapFileImage(bytes), toRgb(image));
    }

    // The reverse parse takes only the writer's own layout; anything else is no picture.
    void bitmapParseRefuses_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value"); // -1: cut the byte set at the offset instead
        QTest::newRow("signature") << 0 << int('X');
        QTest::newRow("file size") << 2 << 1;
        QTest::newRow("pixel offset") << 10 << 55;
        QTest::newRow("bits per pixel") << 28 << 32;
        QTest::newRow("compression") << 30 << 1;
        QTest::newRow("image size") << 34 << 7;
        QTest::newRow("height claims more rows") << 22 << 40;
        QTest::newRow("cut in the pixels") << 100 << -1;
        QTest::newRow("cut in the header") << 20 << -1;
    }

    void bitmapParseRefuses() {
        QFETCH(int, offset);
        QFETCH(int, value);
        QByteArray bytes = BitmapFileBytes(solid(QSize(5, 9), Qt::green));
        QVERIFY(!BitmapFileImage(bytes).isNull());
        if (value < 0)
            bytes.truncate(offset);
        else
            bytes[offset] = char(value);
        QVERIFY(BitmapFileImage(bytes).isNull());
    }

    void captureHeader_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("size");
        QTest::addColumn<quint32>("value");
        QTest::newRow("signature") << 0 << 2 << quint32(0x4D42);
        QTest::newRow("file size") << 2 << 4 << quint32(202854);
        QTest::newRow("reserved 1") << 6 << 2 << quint32(0);
        QTest::newRow("reserved 2") << 8 << 2 << quint32(0);
        QTest::newRow("pixel offset") << 10 << 4 << quint32(54);
        QTest::newRow("info header size") << 14 << 4 << quint32(40);
        QTest::newRow("width") << 18 << 4 << quint32(260);
        QTest::newRow("height, bottom row first") << 22 << 4 << quint32(260);
        QTest::newRow("planes") << 26 << 2 << quint32(1);
        QTest::newRow("bits per pixel") << 28 << 2 << quint32(24);
        QTest::newRow("compression") << 30 << 4 << quint32(0);
        QTest::newRow("image size") << 34 << 4 << quint32(202800);
        QTest::newRow("horizontal resolution") << 38 << 4 << quint32(0);
        QTest::newRow("vertical resolution") << 42 << 4 << quint32(0);
        QTest::newRow("colours used") << 46 << 4 << quint32(0);
        QTest::newRow("important colours") << 50 << 4 << quint32(0);
    }

    // The default canvas, as the window opens, captured at its own size.
    void captureHeader() {
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(quint32, value);
        const QByteArray bytes = CaptureWindowBmp(control("图片框EX1"), 260, 260);
        QCOMPARE(bytes.size(), 202854);
        const quint32 field = size == 2 ? qFromLittleEndian<quint16>(bytes.constData() + offset)
                                        : qFromLittleEndian<quint32>(bytes.constData() + offset);
        QCOMPARE(field, value);
    }

    // Pixel rows, read by hand (bottom first, blue-green-red), against a render of the canvas
    // region of the window with everything over it.
    void capturePixels() {
        QWidget *canvas = control("图片框EX1");
        const QByteArray bytes = CaptureWindowBmp(canvas, 260, 260);
        QCOMPARE(bytes.size(), 202854);
        const QImage render = toRgb(window->grab(canvas->geometry()).toImage());
        QCOMPARE(render.size(), QSize(260, 260));
        for (int y = 0; y < 260; ++y) {
            const uchar *row =
                reinterpret_cast<const uchar *>(bytes.constData()) + 54 + (259 - y) * 780;
            const uchar *expected = render.constScanLine(y);
            for (int x = 0; x < 260; ++x) {
                const bool same = row[3 * x] == expected[3 * x + 2] &&
                                  row[3 * x + 1] == expected[3 * x + 1] &&
                                  row[3 * x + 2] == expected[3 * x];
                if (!same)
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2 differs").arg(x).arg(y)));
            }
        }
    }

    void saveDialogSettings() {
        QStringList looks;
        const auto inspect = [&looks](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return;
            looks << dialog->nameFilters() << dialog->defaultSuffix()
                  << QString::number(dialog->acceptMode() == QFileDialog::AcceptSave)
                  << QString::number(dialog->testOption(QFileDialog::DontConfirmOverwrite));
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        };
        QCOMPARE(press("按钮EX4", {inspect}), QStringList({"dialog"}));
        QCOMPARE(looks.size(), 4); // one filter
        QVERIFY2(looks[0].startsWith(QStringLiteral("阿岚铲影坊")) && looks[0].contains("*.Gif"),
                 qPrintable(looks[0]));
        QCOMPARE(looks.mid(1), QStringList({"", "1", "1"}));
    }

    // Each button writes the format its extension names, with the captured pixels.
    void buttonWritesItsFormat_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<double>("minimumPsnr");
        QTest::addColumn<int>("maximumColours");
        QTest::newRow("按钮EX5 JPEG")
            << QByteArray("按钮EX5") << ".jpg" << QByteArray("\xFF\xD8\xFF") << QByteArray("jpeg")
            << 35.0 << 260 * 260;
        QTest::newRow("按钮EX4 PNG, exact")
            << QByteArray("按钮EX4") << ".png" << QByteArray("\x89PNG\r\n\x1A\n")
            << QByteArray("png") << double(INFINITY) << 260 * 260;
        QTest::newRow("按钮EX6 GIF, 256 colours")
            << QByteArray("按钮EX6") << ".Gif" << QByteArray("GIF8") << QByteArray("gif") << 30.0
            << 256;
    }

    void buttonWritesItsFormat() {
        QFETCH(QByteArray, button);
        QFETCH(QString, extension);
        QFETCH(QByteArray, magic);
        QFETCH(QByteArray, format);
        QFETCH(double, minimumPsnr);
        QFETCH(int, maximumColours);
        PutExcavator(*window, ImageBytes(canvasPicture(), "png"));
        const QImage capture = capturedCanvas(*window);
        exportAs(button.constData(), at("avatar"));
        QCOMPARE(entries(folder->path()), QStringList({"avatar" + extension}));

        const QByteArray bytes = fileBytes(at("avatar" + extension));
        QVERIFY(bytes.startsWith(magic));
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), format);
        const QImage written = toRgb(reader.read());
        QCOMPARE(written.size(), QSize(260, 260));
        const double measured = Psnr(written, capture);
        QVERIFY2(measured >= minimumPsnr, qPrintable(QString::number(measured)));
        QVERIFY(ColourCount(written) <= maximumColours);
    }

    // A cancel writes and shows nothing, before any export and after one pre-fills the dialog;
    // the confirmed path pre-fills the dialog for every button.
    void cancelWritesNothing() {
        QStringList prefills;
        QCOMPARE(press("按钮EX4", {Dismiss()}, &prefills), QStringList({"dialog"}));
        QCOMPARE(prefills, QStringList({QString()}));
        QCOMPARE(entries(folder->path()), QStringList());

        exportAs("按钮EX4", at("first"));
        const QByteArray first = fileBytes(at("first.png"));
        for (const char *button : {"按钮EX5", "按钮EX4", "按钮EX6"}) {
            QCOMPARE(press(button, {Dismiss()}, &prefills), QStringList({"dialog"}));
            QCOMPARE(prefills, QStringList({at("first")}));
        }
        QCOMPARE(entries(folder->path()), QStringList({"first.png"}));
        QCOMPARE(fileBytes(at("first.png")), first);
    }

    // The file to be written exists: a yes/no question names it; "no" keeps its bytes and
    // shows nothing more, "yes" replaces it.
    void replaceQuestion_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("no keeps the file") << false;
        QTest::newRow("yes replaces it") << true;
    }

    void replaceQuestion() {
        QFETCH(bool, replace);
        const QByteArray old("old contents");
        writeBytes(at("name.png"), old);
        QStringList question;
        const auto inspect = [&question](QWidget *modal) {
            using Answer = MessageBoxEx::Answer;
            auto *box = qobject_cast<MessageBoxEx *>(modal);
            question << QString::number(box && box->answers() == QList{Answer::Yes, Answer::No})
                     << QString::number(box && box->defaultAnswer() == Answer::No &&
                                        box->escapeAnswer() == Answer::No);
        };
        QList<ModalAnswerer::Step> steps{
            ConfirmName(at("name")),
            PressButton(replace ? QMessageBox::Yes : QMessageBox::No, inspect)};
        if (replace)
            steps << acceptMessage();
        const QStringList seen = press("按钮EX4", steps);

        QCOMPARE(seen.size(), replace ? 3 : 2);
        QVERIFY2(seen[1].contains("name.png") && seen[1] != Caption + u'|' + SuccessText,
                 qPrintable(seen[1]));
        QCOMPARE(question, QStringList({"1", "1"}));
        QCOMPARE(entries(folder->path()), QStringList({"name.png"}));
        const QByteArray now = fileBytes(at("name.png"));
        if (replace)
            QVERIFY(now.startsWith("\x89PNG"));
        else
            QCOMPARE(now, old);
    }

    // The typed extension stays part of the name: a.Gif becomes a.Gif.jpg, and a.Gif, which
    // the dialog confirmed, is neither asked about nor touched.
    void typedExtensionKept() {
        const QByteArray old("not to be touched");
        writeBytes(at("a.Gif"), old);
        exportAs("按钮EX5", at("a.Gif"));
        QCOMPARE(entries(folder->path()), QStringList({"a.Gif", "a.Gif.jpg"}));
        QCOMPARE(fileBytes(at("a.Gif")), old);
        QVERIFY(fileBytes(at("a.Gif.jpg")).startsWith("\xFF\xD8\xFF"));
    }

    // A name that cannot take the file: nothing written, nothing replaced, no question, and a
    // box naming the file and the reason in Chinese, and the folder when the folder is what
    // stands in the way ("%folder/" stands for the temporary folder). Root may write anywhere a
    // permission would forbid, so most of these refuse by what they are.
    void unwritableFolder_data() {
        QTest::addColumn<QString>("name"); // inside the temporary folder unless absolute
        QTest::addColumn<int>("obstacle");
        QTest::addColumn<QStringList>("left"); // what the temporary folder holds afterwards
        QTest::addColumn<QString>("reason");   // null: whatever the system says, not empty
        const QString notRegular = QStringLiteral("它不是普通文件");
        QTest::newRow("a kernel folder that takes no files")
            << "/proc/avatar" << int(Obstacle::None) << QStringList() << QString();
        QTest::newRow("folder turned into a file after the dialog")
            << "sub/avatar" << int(Obstacle::FolderBecomesFile) << QStringList({"sub"})
            << QStringLiteral("“%folder/sub”不是文件夹");
        QTest::newRow("a folder that is not there")
            << "gone/deeper/avatar" << int(Obstacle::None) << QStringList()
            << QStringLiteral("文件夹“%folder/gone”不存在");
        QTest::newRow("a folder holds the file's name")
            << "avatar" << int(Obstacle::FolderHoldsName) << QStringList({"avatar.png"})
            << notRegular;
        QTest::newRow("a FIFO holds the file's name") << "avatar" << int(Obstacle::FifoHoldsName)
                                                      << QStringList({"avatar.png"}) << notRegular;
        QTest::newRow("a device holds the file's name")
            << "avatar" << int(Obstacle::DeviceHoldsName) << QStringList({"avatar.png"})
            << notRegular;
        QTest::newRow("a folder without the right to write")
            << "locked/avatar" << int(Obstacle::FolderWithoutWriteRight) << QStringList({"locked"})
            << QStringLiteral("没有在文件夹“%folder/locked”中保存文件的权限");
    }

    void unwritableFolder() {
        QFETCH(QString, name);
        QFETCH(int, obstacle);
        QFETCH(QStringList, left);
        QFETCH(QString, reason);
        reason.replace(QStringLiteral("%folder"), folder->path());
        const QString path = QDir(folder->path()).absoluteFilePath(name);
        std::function<void()> onConfirmed;
        switch (Obstacle(obstacle)) {
        case Obstacle::None:
            break;
        case Obstacle::FolderBecomesFile:
            QVERIFY(QDir(folder->path()).mkdir("sub"));
            onConfirmed = [this] {
                QDir(folder->path()).rmdir("sub");
                writeBytes(at("sub"), "a file");
            };
            break;
        case Obstacle::FolderHoldsName:
            QVERIFY(QDir(folder->path()).mkdir("avatar.png"));
            break;
        case Obstacle::FifoHoldsName:
            QCOMPARE(mkfifo(QFile::encodeName(at("avatar.png")).constData(), 0600), 0);
            break;
        case Obstacle::DeviceHoldsName:
            QVERIFY(makeDevice(at("avatar.png")));
            break;
        case Obstacle::FolderWithoutWriteRight:
            if (geteuid() == 0)
                QSKIP("root writes into a folder whatever its permissions say");
            QVERIFY(QDir(folder->path()).mkdir("locked"));
            QVERIFY(QFile::setPermissions(at("locked"), QFile::ReadOwner | QFile::ExeOwner));
            break;
        }
        const mode_t before = nodeType(path + ".png");

        const QStringList seen =
            press("按钮EX4", {ConfirmName(path, onConfirmed), acceptMessage()});
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0], QStringLiteral("dialog"));
        QVERIFY2(seen[1].startsWith(failurePrefix("avatar.png")), qPrintable(seen[1]));
        const QString given = seen[1].mid(failurePrefix("avatar.png").size());
        QVERIFY2(reason.isNull() ? !given.isEmpty() : given == reason, qPrintable(given));
        QCOMPARE(entries(folder->path()), left);
        QCOMPARE(nodeType(path + ".png"), before); // what stood there is still what it was
    }

    // A name that is a link to a file: the question names the link, the file it points to gets the
    // picture, and the name stays a link.
    void saveThroughLink() {
        writeBytes(at("real.png"), "the previous avatar");
        QVERIFY(QFile::link(at("real.png"), at("avatar.png")));
        const QStringList seen = press(
            "按钮EX4", {ConfirmName(at("avatar")), PressButton(QMessageBox::Yes), acceptMessage()});
        QCOMPARE(seen.size(), 3);
        QVERIFY2(seen[1].contains("avatar.png"), qPrintable(seen[1]));
        QCOMPARE(seen[2], Caption + u'|' + SuccessText);
        QCOMPARE(entries(folder->path()), QStringList({"avatar.png", "real.png"}));
        QVERIFY(QFileInfo(at("avatar.png")).isSymLink());
        QVERIFY(fileBytes(at("real.png")).startsWith("\x89PNG"));
    }

    // The disk takes only the first 4 KiB (a file-size limit; each canvas file is larger, and
    // the GIF small enough to sit whole in a write buffer): the old file keeps its bytes, no
    // partial file is left, and the box gives the system's reason instead of a success.
    void writeFailingMidwayKeepsOldFile_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("extension");
        QTest::newRow("按钮EX5 JPEG") << QByteArray("按钮EX5") << ".jpg";
        QTest::newRow("按钮EX4 PNG") << QByteArray("按钮EX4") << ".png";
        QTest::newRow("按钮EX6 GIF") << QByteArray("按钮EX6") << ".Gif";
    }

    void writeFailingMidwayKeepsOldFile() {
        QFETCH(QByteArray, button);
        QFETCH(QString, extension);
        const QByteArray old("the previous avatar");
        writeBytes(at("name" + extension), old);
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const QStringList seen =
            press(button.constData(),
                  {ConfirmName(at("name")), PressButton(QMessageBox::Yes), acceptMessage()});
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen[2], failurePrefix("name" + extension) + FileErrorText(EFBIG));
        QCOMPARE(entries(folder->path()), QStringList({"name" + extension}));
        QCOMPARE(fileBytes(at("name" + extension)), old);
    }

    // Nothing to capture (no memory for the picture): nothing written, no success, and a box that
    // says so.
    void failedCaptureSaysSo() {
        window->document.setAvatarPainter(
            [](const AvatarScene &, PictureLevels *) { return QImage(); });
        const QStringList seen = press("按钮EX6", {ConfirmName(at("avatar")), acceptMessage()});
        QCOMPARE(seen.size(), 2);
        QVERIFY2(seen[1].startsWith(failurePrefix("avatar.Gif")), qPrintable(seen[1]));
        QCOMPARE(entries(folder->path()), QStringList());
    }

    // The photo dragged half out over the left edge: only its inner half is in the file.
    void photoHalfOutsideCanvas() {
        PutExcavator(*window, ImageBytes(solid(QSize(260, 260), Qt::red), "png"));
        QWidget *photo = control("图片框EX2");
        PutPhoto(*window, ImageBytes(solid(photo->size(), Qt::blue), "png"));
        const QWidget *canvas = control("图片框EX1");
        PlacePhoto(*window, QPoint(canvas->x() - photo->width() / 2, photo->y()));
        const int half = photo->width() - photo->width() / 2;
        const int row = photo->y() - canvas->y() + photo->height() / 2;
        exportAs("按钮EX4", at("part"));
        const QImage written = toRgb(QImage(at("part.png")));
        QCOMPARE(written.size(), QSize(260, 260));
        QCOMPARE(written.pixel(0, row), qRgb(0, 0, 255));
        QCOMPARE(written.pixel(half - 1, row), qRgb(0, 0, 255));
        QCOMPARE(written.pixel(half, row), qRgb(255, 0, 0));
        QCOMPARE(written.pixel(0, photo->y() - canvas->y() - 1), qRgb(255, 0, 0));
    }

    // Run by the tst_export_scaled entry under QT_SCALE_FACTOR=2: the file stays 260 x 260,
    // one pixel per canvas pixel.
    void exportAtDoubleScale() {
        if (window->devicePixelRatioF() != 2)
            QSKIP("runs at screen scale 2 (tst_export_scaled)");
        PutExcavator(*window, ImageBytes(canvasPicture(), "png"));
        QCOMPARE(CaptureWindowBmp(control("图片框EX1"), 260, 260).size(), 202854);
        exportAs("按钮EX4", at("scaled"));
        const QImage written = toRgb(QImage(at("scaled.png")));
        QCOMPARE(written.size(), QSize(260, 260));
        // Away from the photo and the slogan the file holds the canvas picture pixel for pixel.
        const QRect clear(0, 0, 100, 70);
        VERIFY_IMAGES_MATCH(written.copy(clear), toRgb(canvasPicture()).copy(clear),
                            tolerance::SameRendering);
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
