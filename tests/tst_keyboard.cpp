// The main window by the keyboard alone: the Tab order, the focus cue that only the keyboard
// brings, Space on buttons and check boxes, the excavator list by its keys, and a mouse user's
// window left exactly as it was.

#include "app/picturestore.h"
#include "compose/export.h"
#include "pack/buttonex.h"
#include "pack/choiceboxex.h"
#include "pack/editboxex.h"
#include "pack/focusring.h"
#include "pack/iconboxex.h"
#include "pack/pictureex.h"
#include "support/avatarwindow.h"
#include "support/imagecompare.h"
#include "support/keyboardfixture.h"
#include "support/modalanswerer.h"
#include "ui/mainwindow.h"

#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace keyboard;

namespace {

// Where Tab goes from the width box, which holds the focus when the window opens: row by row as
// the controls stand, the list, the canvas, then the bottom row from left to right.
const char *const TabOrder[] = {
    "编辑框EX1", "选择框EX1", "按钮EX2",   "编辑框EX2", "选择框EX2",     "按钮EX3",
    "编辑框EX3", "按钮EX1",   "编辑框EX4", "按钮EX9",   "图标列表框EX1", "图片框EX1",
    "按钮EX8",   "按钮EX7",   "按钮EX6",   "按钮EX4",   "按钮EX5",
};
constexpr int TabStops = int(std::size(TabOrder));

bool cueShown(QWidget *control) {
    if (auto *button = qobject_cast<ButtonEx *>(control))
        return button->look() == PointerState::Hot;
    if (auto *check = qobject_cast<ChoiceboxEx *>(control))
        return check->focusCueShown();
    if (auto *list = qobject_cast<IconboxEx *>(control))
        return list->focusCueShown();
    if (auto *picture = qobject_cast<PictureEx *>(control))
        return picture->focusCueShown();
    return false;
}

QImage windowShot(QWidget *window) {
    return window->grab().toImage();
}

// A click as the mouse gives it, the pointer then leaving the control again.
void clickAndLeave(QWidget *control, QPoint at) {
    QTest::mouseClick(control, Qt::LeftButton, {}, at);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(control, &leave);
}

} // namespace

class TestKeyboard : public WindowTest {
    Q_OBJECT

private slots:
    void tabOrder_data();
    void tabOrder();
    void cueComesOnlyFromTheKeyboard_data();
    void cueComesOnlyFromTheKeyboard();
    void clickGivesTheCanvasTheFocus_data();
    void clickGivesTheCanvasTheFocus();
    void mouseUseLooksAsBefore();
    void keyClicks_data();
    void keyClicks();
    void enterElsewhereDoesNothing_data();
    void enterElsewhereDoesNothing();
    void shortcuts_data();
    void shortcuts();
    void listKeys_data();
    void listKeys();
    void listPressGoesOnTheCanvas_data();
    void listPressGoesOnTheCanvas();
    void canvasRingIsNeverExported();
    void aboutWindowByKeyboard();

private:
    void tabTo(const char *name);
    template <class T = QWidget> T *control(const char *name) {
        return window->findChild<T *>(QString::fromUtf8(name));
    }
};

void TestKeyboard::tabTo(const char *name) {
    for (int k = 0; k < TabStops && FocusName() != QString::fromUtf8(name); ++k)
        Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QString::fromUtf8(name));
}

void TestKeyboard::tabOrder_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("focus");
    for (int k = 0; k <= TabStops; ++k) {
        const QString name = QString::fromUtf8(TabOrder[k % TabStops]);
        QTest::addRow("%d: %s", k, qPrintable(name)) << k << name;
    }
}

// Tab goes round every control a person uses and back to the start; Shift+Tab retraces it.
void TestKeyboard::tabOrder() {
    QFETCH(int, tabs);
    QFETCH(QString, focus);
    for (int k = 0; k < tabs; ++k)
        Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), focus);
    for (int k = 0; k < tabs; ++k)
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusName(), QStringLiteral("编辑框EX1"));
}

void TestKeyboard::cueComesOnlyFromTheKeyboard_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("click");
    QTest::newRow("check box") << QStringLiteral("选择框EX2") << QPoint(40, 7);
    QTest::newRow("button") << QStringLiteral("按钮EX3") << QPoint(30, 12);
    QTest::newRow("icon list") << QStringLiteral("图标列表框EX1")
                               << QPoint(120, 3); // between cells
}

void TestKeyboard::cueComesOnlyFromTheKeyboard() {
    QFETCH(QString, name);
    QFETCH(QPoint, click);
    auto *target = window->findChild<QWidget *>(name);
    QVERIFY(target);
    const QImage untouched = windowShot(window);

    // A click takes no focus and leaves no mark.
    clickAndLeave(target, click);
    if (qobject_cast<ChoiceboxEx *>(target))
        clickAndLeave(target, click); // ticked and unticked again
    QCOMPARE(FocusName(), QStringLiteral("编辑框EX1"));
    QVERIFY(!cueShown(target));

    // Tab brings the focus and the cue; the window changes only round the control (and in the
    // width box, whose frame the focus left).
    tabTo(name.toUtf8().constData());
    QVERIFY(cueShown(target));
    const QImage cued = windowShot(window);
    QVERIFY(cued != untouched);
    const auto inWindow = [&](const QWidget *w) {
        return QRect(w->mapTo(window.data(), QPoint(0, 0)), w->size());
    };
    const QRegion changeable =
        QRegion(inWindow(target).adjusted(-1, -1, 1, 1)) + inWindow(control("编辑框EX1"));
    for (int y = 0; y < cued.height(); ++y) {
        for (int x = 0; x < cued.width(); ++x) {
            if (!changeable.contains(QPoint(x, y)) && cued.pixel(x, y) != untouched.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("changed at %1, %2").arg(x).arg(y)));
        }
    }

    // Another window takes the focus and gives it back: the cue comes back with it.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTRY_VERIFY(!cueShown(target));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(FocusName(), name);
    QVERIFY(cueShown(target));

    // Gone when the keyboard moves on.
    Press(Qt::Key_Tab);
    QVERIFY(!cueShown(target));
}

void TestKeyboard::clickGivesTheCanvasTheFocus_data() {
    QTest::addColumn<QString>("layer");
    QTest::newRow("canvas") << QStringLiteral("图片框EX1");
    QTest::newRow("photo") << QStringLiteral("图片框EX2");
    QTest::newRow("slogan") << QStringLiteral("标签EX1");
}

// A click on the canvas, or on the photo or the slogan lying on it, gives the canvas the focus,
// with no ring: the keys that follow act on the avatar, not on the width box. The width box's
// frame, which the focus left, is all that changes.
void TestKeyboard::clickGivesTheCanvasTheFocus() {
    QFETCH(QString, layer);
    auto *width = control<EditboxEx>("编辑框EX1");
    const QImage before = windowShot(window);
    clickAndLeave(window->findChild<QWidget *>(layer), QPoint(3, 3));
    QCOMPARE(FocusName(), QStringLiteral("图片框EX1"));
    QVERIFY(!cueShown(window->canvas));
    const QRect widthFrame(width->mapTo(window.data(), QPoint(0, 0)), width->size());
    const QImage after = windowShot(window);
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (!widthFrame.contains(x, y) && after.pixel(x, y) != before.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("changed at %1, %2").arg(x).arg(y)));
        }
    }
    window->moveDriverCheck->toggle();
    const QPoint photo = window->driverPhoto->pos();
    Press(Qt::Key_Right);
    QCOMPARE(window->driverPhoto->pos(), photo + QPoint(1, 0));
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(width->text(), QStringLiteral("66"));
    QCOMPARE(FocusName(), QStringLiteral("图片框EX1"));
}

// A mouse user sees the window exactly as before: clicks on the controls leave no focus and no
// mark, and a keyboard walk there and back leaves no trace.
void TestKeyboard::mouseUseLooksAsBefore() {
    const QImage before = windowShot(window);
    clickAndLeave(control("按钮EX3"), QPoint(30, 12));
    for (int k = 0; k < 2; ++k)
        clickAndLeave(control("选择框EX1"), QPoint(6, 7));
    QCOMPARE(FocusName(), QStringLiteral("编辑框EX1"));
    VERIFY_IMAGES_MATCH(windowShot(window), before, support::tolerance::Identical);

    for (int k = 0; k < TabStops; ++k)
        Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("编辑框EX1"));
    // Tab into an edit box selects its text, as it always did.
    auto *width = control<EditboxEx>("编辑框EX1");
    QCOMPARE(width->selectedText(), QStringLiteral("66"));
    width->deselect();
    VERIFY_IMAGES_MATCH(windowShot(window), before, support::tolerance::Identical);
}

void TestKeyboard::keyClicks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("clicks");
    QTest::newRow("button, Space") << QStringLiteral("按钮EX2") << int(Qt::Key_Space) << true;
    QTest::newRow("button, Return") << QStringLiteral("按钮EX2") << int(Qt::Key_Return) << true;
    QTest::newRow("button, Enter") << QStringLiteral("按钮EX3") << int(Qt::Key_Enter) << true;
    QTest::newRow("check box, Space") << QStringLiteral("选择框EX1") << int(Qt::Key_Space) << true;
    QTest::newRow("check box, Return")
        << QStringLiteral("选择框EX1") << int(Qt::Key_Return) << false;
    QTest::newRow("check box, Enter") << QStringLiteral("选择框EX2") << int(Qt::Key_Enter) << false;
}

// Space, and on a button Return and Enter, press while held and click when released, once
// however long the key is held; a release after the focus moved on and a modified key click
// nothing. Elsewhere Return and Enter do nothing and move no focus.
void TestKeyboard::keyClicks() {
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(bool, clicks);
    QWidget *target = window->findChild<QWidget *>(name);
    auto *button = qobject_cast<ButtonEx *>(target);
    auto *check = qobject_cast<ChoiceboxEx *>(target);
    QSignalSpy clicked =
        button ? QSignalSpy(button, &ButtonEx::clicked) : QSignalSpy(check, &ChoiceboxEx::toggled);
    const auto look = [&] { return button ? button->look() : check->look(); };
    tabTo(name.toUtf8().constData());
    const auto k = Qt::Key(key);

    QTest::keyPress(target, k);
    QCOMPARE(look(), clicks ? PointerState::Pressed : PointerState::Hot);
    QKeyEvent repeated(QEvent::KeyPress, k, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(target, &repeated);
    QCOMPARE(clicked.count(), 0);
    QTest::keyRelease(target, k);
    QCOMPARE(clicked.count(), clicks ? 1 : 0);
    QCOMPARE(look(), PointerState::Hot); // the focus cue
    if (check)
        QCOMPARE(check->isChecked(), clicks);
    QCOMPARE(FocusName(), name); // Enter moves no focus

    QTest::keyPress(target, k);
    Press(Qt::Key_Tab);
    QTest::keyRelease(target, k);
    QCOMPARE(look(), PointerState::Normal);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(k, Qt::ControlModifier);
    QCOMPARE(clicked.count(), clicks ? 1 : 0);
    QCOMPARE(FocusName(), name);
}

void TestKeyboard::enterElsewhereDoesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("width box") << QStringLiteral("编辑框EX1");
    QTest::newRow("slogan box") << QStringLiteral("编辑框EX3");
    QTest::newRow("canvas") << QStringLiteral("图片框EX1");
}

void TestKeyboard::enterElsewhereDoesNothing() {
    QFETCH(QString, name);
    tabTo(name.toUtf8().constData());
    const QImage before = CanvasShot(*window);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F1})
        Press(key);
    QCOMPARE(FocusName(), name);
    QVERIFY(window->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    VERIFY_IMAGES_MATCH(CanvasShot(*window), before, support::tolerance::Identical);
}

void TestKeyboard::shortcuts_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("outcome");
    const struct {
        const char *focus;
    } places[] = {{"编辑框EX1"}, {"编辑框EX3"}, {"按钮EX1"}, {"图片框EX1"}};
    for (const auto &place : places) {
        const QString focus = QString::fromUtf8(place.focus);
        QTest::addRow("%s: Ctrl+O", place.focus) << focus << int(Qt::Key_O) << "open";
        QTest::addRow("%s: Ctrl+S", place.focus) << focus << int(Qt::Key_S) << "png";
        QTest::addRow("%s: Ctrl+Q", place.focus) << focus << int(Qt::Key_Q) << "closed";
    }
}

// Wherever the focus is: Ctrl+O runs 换人 (its open dialog, and the photo chosen there), Ctrl+S
// the PNG save (its save dialog and the file), Ctrl+Q closes the window as Esc does.
void TestKeyboard::shortcuts() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, outcome);
    tabTo(focus.toUtf8().constData());
    const QString photo = folderPath() + QStringLiteral("/red.png");
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(photo));
    const QString saved = folderPath() + QStringLiteral("/keys");
    QFile::remove(saved + QStringLiteral(".png"));
    QList<support::ModalAnswerer::Step> steps;
    if (outcome == QLatin1String("open"))
        steps = {support::ConfirmName(photo)};
    else if (outcome == QLatin1String("png"))
        steps = {support::ConfirmName(saved), support::PressButton(QMessageBox::Ok)};
    const support::ModalAnswerer answerer(steps);
    Press(Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(answerer.problems(), QStringList());
    if (outcome == QLatin1String("open")) {
        VERIFY_AVATAR_SETTLES(*window);
        QCOMPARE(window->driverPreview->naturalSize(), QSize(40, 30));
    } else if (outcome == QLatin1String("png")) {
        QCOMPARE(answerer.seen(), QStringList({"dialog", "信息：|已成功生成铲影坊！"}));
        QCOMPARE(QImageReader(saved + QStringLiteral(".png")).size(), QSize(260, 260));
    } else {
        QTRY_VERIFY(!window);
    }
}

void TestKeyboard::listKeys_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("highlighted");
    // Twelve items in three columns.
    const int left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up, down = Qt::Key_Down;
    const int home = Qt::Key_Home, end = Qt::Key_End;
    QTest::newRow("right from none") << QList<int>{right} << 1;
    QTest::newRow("down from none") << QList<int>{down} << 1;
    QTest::newRow("end from none") << QList<int>{end} << 12;
    QTest::newRow("right right") << QList<int>{right, right} << 2;
    QTest::newRow("right down") << QList<int>{right, down} << 4;
    QTest::newRow("down to the last row") << QList<int>{right, down, down, down} << 10;
    QTest::newRow("down past the last row") << QList<int>{end, down} << 12;
    QTest::newRow("right past the last item") << QList<int>{end, right} << 12;
    QTest::newRow("up from the last") << QList<int>{end, up} << 9;
    QTest::newRow("left from the last") << QList<int>{end, left} << 11;
    QTest::newRow("home after end") << QList<int>{end, home} << 1;
    QTest::newRow("left from the first") << QList<int>{home, left} << 1;
    QTest::newRow("up from the first") << QList<int>{home, up} << 1;
}

// The keys move the highlight and keep it in view; they put nothing on the canvas.
void TestKeyboard::listKeys() {
    QFETCH(QList<int>, keys);
    QFETCH(int, highlighted);
    auto *list = control<IconboxEx>("图标列表框EX1");
    QCOMPARE(list->itemCount(), CatalogueSize);
    QCOMPARE(list->columnCount(), 3);
    QSignalSpy pressed(list, &IconboxEx::itemPressed);
    const QByteArray canvas = window->canvas->pictureBytes();
    tabTo("图标列表框EX1");
    for (int key : keys)
        Press(Qt::Key(key));
    QCOMPARE(list->currentItem(), highlighted);
    const QRect cell = list->itemRect(highlighted);
    QVERIFY2(list->rect().contains(cell), qPrintable(QStringLiteral("cell at %1").arg(cell.y())));
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(window->canvas->pictureBytes(), canvas);
}

void TestKeyboard::listPressGoesOnTheCanvas_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// Space and Enter press the highlighted item as a click on its picture does.
void TestKeyboard::listPressGoesOnTheCanvas() {
    QFETCH(int, key);
    auto *list = control<IconboxEx>("图标列表框EX1");
    QSignalSpy pressed(list, &IconboxEx::itemPressed);
    const QByteArray before = window->canvas->pictureBytes();
    tabTo("图标列表框EX1");
    Press(Qt::Key(key)); // nothing highlighted yet: nothing pressed
    QCOMPARE(pressed.count(), 0);
    for (Qt::Key move : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        Press(move);
    Press(Qt::Key(key));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0), (QVariantList{5, 1}));
    QCOMPARE(window->canvas->pictureBytes(), ExcavatorImages().element(5).bytes);
    QVERIFY(window->canvas->pictureBytes() != before);
    QCOMPARE(FocusName(), QStringLiteral("图标列表框EX1"));
}

// The canvas shows its ring just outside itself: the exported picture never holds it.
void TestKeyboard::canvasRingIsNeverExported() {
    const QByteArray unfocused = EncodeCanvas(*window, PictureFormat::Png);
    const QPoint outside = window->canvas->geometry().topLeft() + QPoint(-1, 100);
    const QRgb skin = windowShot(window).pixel(outside);
    tabTo("图片框EX1");
    QVERIFY(window->canvas->focusCueShown());
    QCOMPARE(QColor(windowShot(window).pixel(outside)), FocusRingColor);
    QVERIFY(QColor(skin) != FocusRingColor);

    const QImage exported = QImage::fromData(EncodeCanvas(*window, PictureFormat::Png));
    QVERIFY(!exported.isNull());
    VERIFY_IMAGES_MATCH(exported, QImage::fromData(unfocused), support::tolerance::Identical);
    VERIFY_IMAGES_MATCH(CanvasShot(*window), exported, support::tolerance::Identical);
}

// Opened by Space on 按钮EX8; Tab goes from 关闭 down the links and round; Space on 关闭
// closes it.
void TestKeyboard::aboutWindowByKeyboard() {
    tabTo("按钮EX8");
    Press(Qt::Key_Space);
    QWidget *about = nullptr;
    QTRY_VERIFY((about = QApplication::activeWindow()) && about != window);
    QTRY_COMPARE(FocusName(), QStringLiteral("按钮EX3"));
    QVERIFY(!cueShown(QApplication::focusWidget())); // the window's first focus: no mark
    QPointer<QWidget> alive(about);
    for (const char *next : {"按钮EX7", "按钮EX2", "按钮EX1", "按钮EX3"}) {
        Press(Qt::Key_Tab);
        QCOMPARE(FocusName(), QString::fromUtf8(next));
        QVERIFY(cueShown(QApplication::focusWidget()));
    }
    Press(Qt::Key_Space);
    QTRY_VERIFY(!alive);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
