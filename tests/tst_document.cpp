// The avatar being made, without any window: its edits, the steps of its history and how they
// merge, the limits its places and sizes keep, and photos decoded off the GUI thread, the latest
// one winning.

#include "document/avatardocument.h"
#include "paint/scenepictures.h"
#include "runtime/geometry.h"
#include "runtime/parallel.h"

#include <QGuiApplication>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
using Part = AvatarDocument::Part;
using Kind = StepMerge::Kind;

const QPoint Home = InCanvas(DriverPhotoRect.topLeft());

// A photo that decodes to a picture of one colour, told apart by its bytes.
ScalablePicture solidPicture(const QByteArray &name, QColor colour) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    return ScalablePicture(name, image);
}

// A stand-in for the photo decoder that holds the decode of each photo ("red" or "blue") until
// the test lets it go; a test that ends early lets every decode go.
class HeldDecoder {
public:
    ~HeldDecoder() {
        gates->red.release(1000);
        gates->blue.release(1000);
    }
    void release(const char *photo) {
        (QByteArray(photo) == "red" ? gates->red : gates->blue).release();
    }
    std::function<ScalablePicture(const QByteArray &)> decoder() const {
        return [gates = gates](const QByteArray &bytes) {
            const bool isRed = bytes == "red";
            (isRed ? gates->red : gates->blue).acquire();
            return solidPicture(bytes, isRed ? Qt::red : Qt::blue);
        };
    }

private:
    struct Gates {
        QSemaphore red, blue;
    };
    std::shared_ptr<Gates> gates = std::make_shared<Gates>();
};
} // namespace

class TestDocument : public QObject {
    Q_OBJECT
private slots:
    void stepsUndoAndRedoTheirPartsAlone();
    void runsMergeIntoOneStep_data();
    void runsMergeIntoOneStep();
    void nothingChangedIsNoStep();
    void placesAndSizesKeepTheControlsLimits_data();
    void placesAndSizesKeepTheControlsLimits();
    void resetStartsTheHistoryAfresh();
    void initTestCase();
    void latestPhotoWins_data();
    void latestPhotoWins();
    void busyWhileAPhotoDecodes();
};

void TestDocument::initTestCase() {
    // Both held decodes at once, whatever the machine's cores.
    WorkerPool().setMaxThreadCount(std::max(4, WorkerPool().maxThreadCount()));
}

// A step changes only the parts it names: undone, a move does not take back a size typed since.
void TestDocument::stepsUndoAndRedoTheirPartsAlone() {
    AvatarDocument document;
    QSignalSpy changed(&document, &AvatarDocument::changed);
    document.edit({.photoAt = QPoint(10, 20)});
    QCOMPARE(document.scene().photo.rect.topLeft(), QPoint(10, 20));
    QCOMPARE(changed.takeFirst().at(0).value<AvatarDocument::Parts>(),
             AvatarDocument::Parts(Part::PhotoRect));
    document.setPhotoWidthText(QStringLiteral("80px"));
    document.setSloganText(QStringLiteral("加油"));
    QCOMPARE(document.history().count(), 1); // typing is the boxes' own to undo
    const ScalablePicture red = solidPicture("red", Qt::red);
    document.edit({.photo = red});
    document.edit({.sloganAt = QPoint(5, 6)});
    QCOMPARE(document.history().count(), 3);

    document.history().undo();
    QCOMPARE(document.scene().slogan.at, InCanvas(SloganLabelRect.topLeft()));
    document.history().undo();
    QVERIFY(document.scene().photo.picture.isNull());
    document.history().undo();
    QCOMPARE(document.scene().photo.rect, QRect(Home, QSize(80, 65)));
    QCOMPARE(document.photoSizeTexts().width, QStringLiteral("80px"));
    QCOMPARE(document.scene().slogan.text, QStringLiteral("加油"));

    document.history().redo();
    document.history().redo();
    QVERIFY(document.scene().photo.picture.isSameAs(red));
    QCOMPARE(document.scene().photo.rect.topLeft(), QPoint(10, 20));
}

void TestDocument::runsMergeIntoOneStep_data() {
    QTest::addColumn<bool>("sameRun");
    QTest::addColumn<bool>("sameAnchor");
    QTest::addColumn<int>("steps");
    QTest::newRow("one run about one point") << true << true << 1;
    QTest::newRow("the run ended between") << false << true << 2;
    QTest::newRow("the pointer moved between") << true << false << 2;
}

// Wheel turns about one point held still are one step; a run ends with the focus (endRun), and
// turns about another point are another step. A run that brings everything back leaves none.
void TestDocument::runsMergeIntoOneStep() {
    QFETCH(bool, sameRun);
    QFETCH(bool, sameAnchor);
    QFETCH(int, steps);
    AvatarDocument document;
    const auto turn = [&](const char *width, QPoint anchor) {
        document.edit(
            {.photoAt = Home, .photoSize = PhotoSizeTexts{QString::fromLatin1(width), "65"}},
            {Kind::WheelRun, anchor});
    };
    turn("70", QPoint(1, 1));
    if (!sameRun)
        document.history().endRun();
    turn("77", sameAnchor ? QPoint(1, 1) : QPoint(2, 2));
    QCOMPARE(document.history().count(), steps);
    document.history().undo();
    QCOMPARE(document.photoSizeTexts().width, QString::fromLatin1(steps == 1 ? "66" : "70"));

    AvatarDocument keys;
    keys.edit({.photoAt = Home + QPoint(1, 0)}, {Kind::KeyRun});
    keys.edit({.photoAt = Home}, {Kind::KeyRun});
    QCOMPARE(keys.history().count(), 0);
}

void TestDocument::nothingChangedIsNoStep() {
    AvatarDocument document;
    QSignalSpy changed(&document, &AvatarDocument::changed);
    document.edit({.photoAt = Home});
    document.edit({});
    document.record({.sloganAt = QPoint(1, 1)}, {.sloganAt = QPoint(1, 1)});
    document.setSloganText(document.scene().slogan.text);
    QCOMPARE(document.history().count(), 0);
    QCOMPARE(changed.count(), 0);
}

void TestDocument::placesAndSizesKeepTheControlsLimits_data() {
    QTest::addColumn<QPoint>("asked");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QRect>("kept");
    const QPoint origin = CanvasRect.topLeft();
    QTest::newRow("within") << QPoint(-5, 300) << "12ab" << QRect(-5, 300, 12, 65);
    QTest::newRow("past the right and the top")
        << QPoint(40000, -40000) << "99999"
        << QRect(MaxControlExtent - origin.x(), -MaxControlExtent - origin.y(), MaxControlExtent,
                 65);
    QTest::newRow("negative width") << QPoint(0, 0) << "-30" << QRect(0, 0, 0, 65);
    QTest::newRow("full-width digits") << QPoint(0, 0) << "７５" << QRect(0, 0, 75, 65);
}

// Places are canvas pixels, kept where a control may lie in the window; sides are read from the
// typed texts as the boxes read them.
void TestDocument::placesAndSizesKeepTheControlsLimits() {
    QFETCH(QPoint, asked);
    QFETCH(QString, width);
    QFETCH(QRect, kept);
    AvatarDocument document;
    document.edit({.photoAt = asked, .sloganAt = asked});
    document.setPhotoWidthText(width);
    QCOMPARE(document.scene().photo.rect, kept);
    QCOMPARE(document.scene().slogan.at, kept.topLeft());
    QCOMPARE(document.photoSizeTexts().width, width);
}

void TestDocument::resetStartsTheHistoryAfresh() {
    AvatarDocument document;
    document.edit({.photoAt = QPoint(1, 2)});
    const AvatarScene scene = DefaultScene({}, solidPicture("blue", Qt::blue), {});
    document.reset(scene, {"30", "40"});
    QCOMPARE(document.history().count(), 0);
    QCOMPARE(document.scene().photo.rect, QRect(Home, QSize(30, 40)));
}

// Of two photos asked for one after the other, the later one is shown, whichever decode ends
// first; the earlier one's arrival is never called.
void TestDocument::latestPhotoWins_data() {
    QTest::addColumn<bool>("laterEndsFirst");
    QTest::newRow("the earlier decode ends first") << false;
    QTest::newRow("the later decode ends first") << true;
}

void TestDocument::latestPhotoWins() {
    QFETCH(bool, laterEndsFirst);
    AvatarDocument document;
    HeldDecoder held;
    document.setPhotoDecoder(held.decoder());
    QStringList arrived;
    document.loadPhoto("red", [&](const ScalablePicture &) { arrived << "red"; });
    document.loadPhoto("blue", [&](const ScalablePicture &p) { arrived << p.bytes(); });
    QCOMPARE(document.photosOnTheirWay(), 2);
    held.release(laterEndsFirst ? "blue" : "red");
    QTRY_COMPARE(document.photosOnTheirWay(), 1);
    QCOMPARE(arrived, laterEndsFirst ? QStringList{"blue"} : QStringList());
    held.release(laterEndsFirst ? "red" : "blue");
    QTRY_COMPARE(document.photosOnTheirWay(), 0);
    QCOMPARE(arrived, QStringList{"blue"});
}

void TestDocument::busyWhileAPhotoDecodes() {
    AvatarDocument document;
    HeldDecoder held;
    document.setPhotoDecoder(held.decoder());
    QVERIFY(!QGuiApplication::overrideCursor());
    bool arrived = false;
    document.loadPhoto("red", [&](const ScalablePicture &) { arrived = true; });
    QVERIFY(document.isLoadingPhoto());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    held.release("red");
    QTRY_VERIFY(arrived);
    QVERIFY(!document.isLoadingPhoto());
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
