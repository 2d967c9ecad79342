// Photos arrive by every door (换人, paste, open with) decoded off the GUI thread: meanwhile the
// window repaints and takes input under the busy cursor, and of photos given one after another
// the latest is shown, whichever decode ends first.

#include "app/mainwindowwiring.h"
#include "app/openwith.h"
#include "app/picturestore.h"
#include "compose/clipboard.h"
#include "compose/layers.h"
#include "pack/editboxex.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "paint/scenepictures.h"
#include "runtime/files.h"
#include "runtime/parallel.h"
#include "runtime/rundirectory.h"
#include "support/avatarwindow.h"
#include "support/imagebytes.h"
#include "support/modalanswerer.h"
#include "support/picturefixtures.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <map>
#include <memory>
#include <mutex>

namespace {
// Returns the encoded PNG, not the image, because these bytes serve twice: as the key of the
// photo's gate in HeldDecoder and as the value compared with pictureBytes(). Different colours
// give different bytes, so each photo has a gate of its own.
QByteArray solidPhoto(QColor colour) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    return support::ImageBytes(image, "PNG");
}

// The photo decoder held per photo until the test lets it go; a test that ends early lets every
// decode go.
class HeldDecoder {
public:
    // Gives each gate far more permits than a test has decodes, so that no worker thread stays
    // blocked in acquire() once the test is over.
    ~HeldDecoder() {
        for (auto &gate : gates->byColour)
            gate.second.release(1000);
    }
    // One permit lets one decode through. It may come before the decode reaches its gate, since
    // the semaphore keeps the permit until then.
    void release(const QByteArray &photo) { gates->gate(photo).release(); }
    // The lambda shares ownership of the gates, so a decode still running after the HeldDecoder is
    // gone does not touch freed semaphores. It blocks the thread that calls it, so a decode on the
    // GUI thread would hang the test.
    std::function<ScalablePicture(const QByteArray &)> decoder() const {
        return [gates = gates](const QByteArray &bytes) {
            gates->gate(bytes).acquire();
            return ScalablePicture::decode(bytes);
        };
    }

private:
    // The mutex covers only the lookup, made from both the test and the workers. Waiting happens
    // outside it, otherwise a blocked decode would keep release() out for good. The returned
    // reference stays good while other photos add gates, because std::map does not move its
    // elements.
    struct Gates {
        std::mutex mutex;
        std::map<QByteArray, QSemaphore> byColour;
        QSemaphore &gate(const QByteArray &photo) {
            const std::lock_guard lock(mutex);
            // A photo seen for the first time gets a semaphore with no permits, so its decode
            // waits whichever side asks first.
            return byColour[photo];
        }
    };
    std::shared_ptr<Gates> gates = std::make_shared<Gates>();
};

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // The event is passed on, so the watched widget still paints.
        return false;
    }
};
} // namespace

class TestPhotoDoors : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowGoesOnWhileAPhotoDecodes();
    void latestPhotoIsShown_data();
    void latestPhotoIsShown();
    void tooBigToShowKeepsThePhotoAndSaysSo_data();
    void tooBigToShowKeepsThePhotoAndSaysSo();

private:
    QTemporaryDir folder;
    // Turns null by itself when the window is destroyed, which cleanup() relies on before it uses
    // the window.
    QPointer<MainWindow> window;
    std::unique_ptr<HeldDecoder> held;
};

void TestPhotoDoors::initTestCase() {
    SetRunDirectory(folder.path());
    InitPictureStore();
    // Two held decodes at once, whatever the machine's cores.
    WorkerPool().setMaxThreadCount(std::max(4, WorkerPool().maxThreadCount()));
}

void TestPhotoDoors::init() {
    window = BuildMainWindow();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    held = std::make_unique<HeldDecoder>();
    // Set once the window is exposed, so the photos a test gives wait at their gates.
    window->document.setPhotoDecoder(held->decoder());
}

void TestPhotoDoors::cleanup() {
    // The gates open first: a test that failed half-way may have left a decode waiting, and the
    // window could not settle until it ended. Only then is the window deleted.
    held.reset();
    if (window)
        VERIFY_AVATAR_SETTLES(*window);
    delete window;
}

void TestPhotoDoors::windowGoesOnWhileAPhotoDecodes() {
    const QByteArray red = solidPhoto(Qt::red);
    const QByteArray before = window->driverPhoto->pictureBytes();
    ShowDriverPhoto(*window, red);
    // No race here: red cannot finish before its release below, however fast the machine is.
    QVERIFY(window->document.isLoadingPhoto());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Input is taken: typing reaches the slogan and the photo's size.
    QTest::keyClicks(window->sloganEdit, QStringLiteral("ok"));
    QCOMPARE(window->sloganLabel->text(), QStringLiteral("Lk丶阿岚ok"));
    window->widthEdit->enterText(QStringLiteral("90"));
    QCOMPARE(window->driverPhoto->width(), 90);
    // The window repaints from its event loop.
    PaintCounter counter;
    window->canvas->installEventFilter(&counter);
    // update() only schedules a paint. The count rises when QTRY_VERIFY runs the event loop, which
    // shows that the GUI thread is not waiting for the decode.
    window->canvas->update();
    QTRY_VERIFY(counter.paints > 0);
    QVERIFY(window->document.isLoadingPhoto());
    // Even after the event loop has run, the earlier photo stays until the new one is decoded.
    QCOMPARE(window->driverPhoto->pictureBytes(), before);

    held->release(red);
    VERIFY_AVATAR_SETTLES(*window);
    // overrideCursor() is null once every override has been taken back.
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(window->driverPhoto->pictureBytes(), red);
    QCOMPARE(window->driverPreview->pictureBytes(), red);
    // The width typed during the decode survives the arrival of the photo: 90 from the edit, with
    // the height at 65.
    QCOMPARE(window->driverPhoto->size(), QSize(90, 65));
}

void TestPhotoDoors::latestPhotoIsShown_data() {
    QTest::addColumn<bool>("laterEndsFirst");
    QTest::newRow("the earlier decode ends first") << false;
    QTest::newRow("the later decode ends first") << true;
}

// 换人, then a paste, then a photo named on the command line: the last one is shown.
void TestPhotoDoors::latestPhotoIsShown() {
    QFETCH(bool, laterEndsFirst);
    const QByteArray red = solidPhoto(Qt::red), green = solidPhoto(Qt::green),
                     blue = solidPhoto(Qt::blue);
    const QString bluePath = folder.filePath(QStringLiteral("blue.png"));
    QVERIFY(WriteFileBytes(bluePath, blue));
    ShowDriverPhoto(*window, red);
    auto *data = new QMimeData;
    data->setData(QStringLiteral("image/png"), green);
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    QVERIFY(PasteDriverPhoto(*window));
    OpenPhotoArgument(*window, bluePath);
    // Photos already overtaken still count until their decodes end, so all three are on their way.
    QCOMPARE(window->document.photosOnTheirWay(), 3);
    const QList<QByteArray> order =
        laterEndsFirst ? QList<QByteArray>{blue, green, red} : QList<QByteArray>{red, green, blue};
    for (const QByteArray &photo : order) {
        // Waiting for the count to drop by one before the next release forces the order of the
        // endings. With laterEndsFirst, blue takes it from 3 to 2, green to 1 and red to 0, and
        // red, though last to end, must not replace blue.
        const int left = window->document.photosOnTheirWay();
        held->release(photo);
        QTRY_COMPARE(window->document.photosOnTheirWay(), left - 1);
    }
    VERIFY_AVATAR_SETTLES(*window);
    QCOMPARE(window->driverPhoto->pictureBytes(), blue);
}

void TestPhotoDoors::tooBigToShowKeepsThePhotoAndSaysSo_data() {
    QTest::addColumn<bool>("dropped");
    QTest::newRow("pasted") << false;
    QTest::newRow("dropped") << true;
}

// A valid picture too big to show, pasted or dropped: the photo shown stays, and a box says why,
// with the picture's size.
void TestPhotoDoors::tooBigToShowKeepsThePhotoAndSaysSo() {
    QFETCH(bool, dropped);
    // Replaces the held decoder, so nothing has to be released in this test.
    window->document.setPhotoDecoder([](const QByteArray &bytes) { return DecodePhoto(bytes); });
    const QByteArray before = window->driverPhoto->pictureBytes();
    const QString path = folder.filePath(QStringLiteral("huge.png"));
    QVERIFY(WriteFileBytes(path, fixtures::HugePng(QSize(20000, 20000))));
    auto *data = new QMimeData;
    // Both doors get the file's URL rather than image data, so the rows differ only in how the
    // photo is given.
    data->setUrls({QUrl::fromLocalFile(path)});
    // In place before the photo is given, so that the box finds someone to press its button
    // whenever it opens.
    const support::ModalAnswerer answerer({support::PressButton(QMessageBox::Ok)});
    if (dropped) {
        // The events go to the window's handle, so the point inside the photo is mapped to window
        // coordinates.
        const QPoint at = window->driverPhoto->mapTo(window, QPoint(5, 5));
        // Qt hands a drop to the widget that accepted the drag on entering, so the enter event has
        // to come first.
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window->windowHandle(), &enter);
        QDropEvent drop(at, Qt::CopyAction, data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window->windowHandle(), &drop);
        // Drop events do not own their data, unlike the clipboard in the other branch.
        delete data;
    } else {
        QGuiApplication::clipboard()->setMimeData(data);
        QVERIFY(PasteDriverPhoto(*window));
    }
    VERIFY_AVATAR_SETTLES(*window);
    QTRY_COMPARE(answerer.seen(), QStringList{"信息：|这张照片太大（20000 × 20000），无法显示。"});
    QCOMPARE(window->driverPhoto->pictureBytes(), before);
    // A refused photo adds no step, so there is nothing to undo.
    QCOMPARE(window->document.history().count(), 0);
}

QTEST_MAIN(TestPhotoDoors)
#include "tst_photodoors.moc"
