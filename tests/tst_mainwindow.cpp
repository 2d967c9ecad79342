// The main window as built: its control table, stacking, window settings, keyboard, click and
// check-box semantics, and the looks of its captions, skins and fonts.

#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "pack/buttonex.h"
#include "pack/choiceboxex.h"
#include "pack/commondlg.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/labelex.h"
#include "pack/minutesboxex.h"
#include "pack/pictureex.h"
#include "pack/skin.h"
#include "pack/windowex.h"
#include "paint/captiontext.h"
#include "paint/fonts.h"
#include "support/imagebytes.h"
#include "support/imagecompare.h"
#include "ui/mainwindow.h"

#include <QEnterEvent>
#include <QFontDatabase>
#include <QPainter>
#include <QPointer>
#include <QRawFont>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace support;

namespace {

// One control as the tests expect to find it. The strings are UTF-8 and go through
// QString::fromUtf8 before they meet Qt's own; the name doubles as the object name that findChild
// looks for, so it must be unique in Table.
struct Row {
    const char *name;
    // Compared with the meta-object's class name, so a row must give the exact class; a subclass
    // of it would fail.
    const char *kind;
    bool inGroup;
    // Position in the parent's coordinates, which for a group child means relative to the group
    // box at (280, 37). The first row's (234, 88) therefore becomes (514, 125) in the window, the
    // value its absolute field states independently.
    QRect rect;
    QPoint absolute; // position in the window, for the group's children
    // Null means the control has no text to check: controlTable then skips the comparison, and
    // noChineseCharacterAsBox skips the row.
    const char *text;
};

// The window's control table in stacking order, first row on top, as the window's description
// states it: kinds by name, positions in the group and in the window. Stated here rather than
// read from the program's table, so that a wrong place or text in either shows.
const Row Table[] = {
    {"标签EX6", "LabelEx", true, {234, 88, 40, 16}, {514, 125}, "数量"},
    {"编辑框EX4", "EditboxEx", true, {276, 86, 36, 18}, {556, 123}, "12"},
    {"按钮EX9", "ButtonEx", true, {312, 83, 82, 24}, {592, 120}, "刷新挖掘机"},
    {"按钮EX8", "ButtonEx", false, {13, 304, 112, 34}, {}, "关于&更多好玩"},
    {"按钮EX7", "ButtonEx", false, {130, 304, 136, 34}, {}, "访问阿岚的空间"},
    {"通用对话框2", "CommonDlg", false, {}, {}, nullptr},
    {"按钮EX6", "ButtonEx", false, {268, 304, 136, 34}, {}, "生成为Gif格式图片"},
    {"按钮EX5", "ButtonEx", false, {543, 304, 136, 34}, {}, "生成为Jpg格式图片"},
    {"按钮EX4", "ButtonEx", false, {406, 304, 136, 34}, {}, "生成为Png格式图片"},
    {"标签EX5",
     "LabelEx",
     true,
     {9, 88, 222, 16},
     {289, 125},
     "Tip:适当的加入空格可以使其更完美哦~"},
    {"按钮EX3", "ButtonEx", true, {300, 39, 64, 24}, {580, 76}, "默认位置"},
    {"按钮EX2", "ButtonEx", true, {300, 17, 64, 24}, {580, 54}, "默认位置"},
    {"选择框EX2", "ChoiceboxEx", true, {195, 43, 93, 15}, {475, 80}, "调整标语位置"},
    {"标签EX4", "LabelEx", true, {69, 64, 72, 16}, {349, 101}, "驾驶员标语："},
    {"编辑框EX3", "EditboxEx", true, {144, 64, 192, 18}, {424, 101}, "Lk丶阿岚"},
    {"图片框EX3", "PictureEx", true, {4, 21, 65, 65}, {284, 58}, nullptr},
    {"编辑框EX2", "EditboxEx", true, {137, 42, 56, 16}, {417, 79}, "65"},
    {"编辑框EX1", "EditboxEx", true, {137, 23, 56, 16}, {417, 60}, "66"},
    {"标签EX3", "LabelEx", true, {69, 42, 72, 16}, {349, 79}, "驾驶员高"},
    {"标签EX2", "LabelEx", true, {69, 21, 72, 16}, {349, 58}, "驾驶员宽"},
    {"选择框EX1", "ChoiceboxEx", true, {195, 23, 118, 15}, {475, 60}, "调整驾驶员位置"},
    {"按钮EX1", "ButtonEx", true, {339, 61, 50, 24}, {619, 98}, "换人"},
    {"分组框EX1", "MinutesboxEx", false, {280, 37, 400, 107}, {}, "挖掘机驾驶员"},
    {"通用对话框1", "CommonDlg", false, {}, {}, nullptr},
    {"图标列表框EX1", "IconboxEx", false, {279, 145, 401, 155}, {}, nullptr},
    {"标签EX1", "LabelEx", false, {115, 193, 141, 27}, {}, "   Lk丶阿岚"},
    {"图片框EX2", "PictureEx", false, {133, 118, 66, 65}, {}, nullptr},
    {"图片框EX1", "PictureEx", false, {16, 40, 260, 260}, {}, nullptr},
    {"窗口EX1", "WindowEx", false, {0, 0, 702, 347}, {}, nullptr}, // covers the whole window
};

// Asks each captioned kind in turn, since the lookup returns a plain QObject. A kind not listed
// here yields a null string, so a new Table row with a text and a new kind fails in controlTable
// until the kind is added.
QString controlText(QObject *control) {
    if (auto *c = qobject_cast<ButtonEx *>(control))
        return c->text();
    if (auto *c = qobject_cast<LabelEx *>(control))
        return c->text();
    if (auto *c = qobject_cast<EditboxEx *>(control))
        return c->text();
    if (auto *c = qobject_cast<ChoiceboxEx *>(control))
        return c->text();
    if (auto *c = qobject_cast<MinutesboxEx *>(control))
        return c->text();
    return {};
}

// The named widgets among the children, bottom first (the order Qt paints them in).
QStringList namedWidgets(const QWidget &parent) {
    // Qt keeps children() in stacking order and moves an entry when its widget is raised or
    // lowered, so the list can be compared with Table once that is reversed. It holds direct
    // children alone; what lies inside the group box needs a call of its own.
    QStringList names;
    for (QObject *child : parent.children()) {
        // The CommonDlg objects are named children of the window too, but have no place in the
        // stacking, and neither has a helper widget without a name.
        if (child->isWidgetType() && !child->objectName().isEmpty())
            names << child->objectName();
    }
    return names;
}

// PNG is lossless, so the colour comes back from the picture box unchanged and can be compared
// pixel by pixel.
QByteArray solidPng(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return ImageBytes(image, "png");
}

// All three channels must be low. Pure red or green has one channel at 255 and is never taken for
// ink, which lets stackingAsRendered count glyph pixels over its coloured pictures.
bool isDark(QRgb pixel) {
    return qRed(pixel) < 90 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// Hands the widget an enter event directly, so the result does not hang on where the real pointer
// is. sendEvent delivers before it returns, and the caller can check the new look at once.
void sendEnter(QWidget *widget) {
    const QPointF inside(widget->width() / 2.0, widget->height() / 2.0);
    QEnterEvent enter(inside, inside, widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &enter);
}

// The caption rendered plainly, as QPainter draws it: the reference for glyph placement.
QImage plainGlyphs(const QString &text, const QFont &font, QColor colour, int flags, QSize size) {
    // A new QImage holds uninitialised memory. The transparent fill makes alpha 0 mean "no ink",
    // which the comparisons in haloRecipe rely on.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRect(QPoint(0, 0), size), flags, text);
    return image;
}

// The leftmost and rightmost columns with any ink.
QPair<int, int> inkedColumns(const QImage &image) {
    // The start values lie outside the image on purpose: a blank one returns {width, -1}, whose
    // inked width right - left + 1 is negative and fails the caller's check instead of passing as
    // a narrow text.
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

} // namespace

// The picture store is filled once for the whole class, while init and cleanup run around every
// test function and every data row. Each row thus starts from a freshly opened window and may
// move, hide, retype or close what it likes without disturbing the next.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs before the first init, so the store is filled before any window opens; cleanupTestCase
    // releases it after the last cleanup has deleted the last window.
    void initTestCase() { InitPictureStore(); }
    void cleanupTestCase() { ReleasePictureStore(); }
    void init();
    void cleanup();

    void controlTable_data();
    void controlTable();
    void groupHoldsItsSixteenChildren();
    void stackingFollowsTheTable();
    void stackingAsRendered();
    void windowSettings();

    void escapeClosesFromAnywhere_data();
    void escapeClosesFromAnywhere();
    void enterAndF1DoNothing();

    void clickIsAReleaseOverTheButton();
    void buttonLooksFollowThePointer();
    void kindsWearTheirSkins_data();
    void kindsWearTheirSkins();
    void checkBoxToggles_data();
    void checkBoxToggles();
    void ampersandIsShownAndMarksNoKey();

    void captionLooks_data();
    void captionLooks();
    void sloganLooks();
    void editBoxes();
    void editFrameTurnsBlueWithFocus();
    void noChineseCharacterAsBox();

    void haloRecipe();
    void captionRenderedOncePerText();
    void doubledSkinSlicesAtItsOwnScale();

private:
    // Becomes null by itself when the window is destroyed. escapeClosesFromAnywhere waits for
    // exactly that, and cleanup can then delete a null pointer, which does nothing.
    QPointer<MainWindow> window;
    // The search goes through all levels, so the group's children are found from the window as
    // well. The result is null when no object has the name or when it is not a T; the window
    // itself must still exist.
    template <class T = QObject> T *control(const char *name) {
        return window->findChild<T *>(QString::fromUtf8(name));
    }
};

// A failed check here makes QTest skip the test function, so the tests may use the window without
// checking it again.
void TestMainWindow::init() {
    window = OpenMainWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestMainWindow::cleanup() {
    delete window.data();
}

void TestMainWindow::controlTable_data() {
    // The index travels as the test data rather than the Row itself, because an int needs no
    // metatype registration.
    QTest::addColumn<int>("row");
    for (int k = 0; k < int(std::size(Table)); ++k)
        QTest::newRow(Table[k].name) << k;
}

void TestMainWindow::controlTable() {
    QFETCH(int, row);
    const Row &r = Table[row];
    QObject *object = control(r.name);
    QVERIFY2(object, r.name);
    QCOMPARE(object->metaObject()->className(), r.kind);
    if (r.text)
        QCOMPARE(controlText(object), QString::fromUtf8(r.text));

    // A dialog object has no geometry, cursor or visibility to compare, so its parent is the last
    // thing checked.
    if (qobject_cast<CommonDlg *>(object)) {
        QCOMPARE(object->parent(), window.data());
        return;
    }
    auto *widget = qobject_cast<QWidget *>(object);
    QVERIFY(widget);
    // The parent comes before the geometry, because the rectangle in Table means nothing unless it
    // is measured from the right parent.
    QCOMPARE(widget->parentWidget(),
             r.inGroup ? control<QWidget>("分组框EX1") : static_cast<QWidget *>(window.data()));
    QCOMPARE(widget->geometry(), r.rect);
    if (r.inGroup)
        QCOMPARE(widget->mapTo(window.data(), QPoint(0, 0)), r.absolute);
    // isVisible is true only if every ancestor is shown as well, so for a group child this also
    // covers the group box.
    QVERIFY(widget->isVisible());
    QVERIFY(widget->isEnabled());
    QCOMPARE(widget->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(widget->windowOpacity(), 1.0);
    if (auto *check = qobject_cast<ChoiceboxEx *>(object))
        QVERIFY(!check->isChecked());
}

// Table lists the top control first and namedWidgets the bottom one first, so prepending each row
// turns the table round for the comparison.
void TestMainWindow::groupHoldsItsSixteenChildren() {
    QStringList expected;
    for (const Row &r : Table) {
        if (r.inGroup)
            expected.prepend(QString::fromUtf8(r.name));
    }
    // Guards the table itself: a row whose inGroup flag is wrong shows here before the lists are
    // compared.
    QCOMPARE(expected.size(), 16);
    QCOMPARE(namedWidgets(*control<QWidget>("分组框EX1")), expected);

    // Moving or hiding the group box carries its children along.
    auto *group = control<QWidget>("分组框EX1");
    auto *refresh = control<QWidget>("按钮EX9");
    group->move(group->x() + 10, group->y());
    // The button stood at x 592 in the window and its group moved by 10, hence 602; its own
    // position inside the group has not changed.
    QCOMPARE(refresh->mapTo(window.data(), QPoint(0, 0)), QPoint(602, 120));
    group->hide();
    QVERIFY(!refresh->isVisible());
}

void TestMainWindow::stackingFollowsTheTable() {
    QStringList expected;
    for (const Row &r : Table) {
        // Group children are left out because they are stacked inside their box, not among the
        // window's direct children; groupHoldsItsSixteenChildren compares those.
        if (!r.inGroup && qstrcmp(r.kind, "CommonDlg") != 0)
            expected.prepend(QString::fromUtf8(r.name));
    }
    QCOMPARE(namedWidgets(*window), expected);
}

// Checks the stacking in the painted result, not only in the child list. Red marks the canvas,
// 图片框EX1, and green the photo, 图片框EX2, so each sampled pixel tells which layer came out on top.
void TestMainWindow::stackingAsRendered() {
    const QColor red(255, 0, 0), green(0, 255, 0);
    control<PictureEx>("图片框EX1")->setPictureBytes(solidPng({260, 260}, red));
    auto *photo = control<PictureEx>("图片框EX2");
    photo->setPictureBytes(solidPng({66, 65}, green));
    // Put the photo under the slogan's first characters.
    photo->move(115, 190);
    const QImage shot = window->grab().toImage();

    // The canvas covers x 16 to 275 and y 40 to 299. The photo, moved to (115, 190), covers x 115
    // to 180 and y 190 to 254, so (30, 60) meets the canvas alone.
    QVERIFY(ColourNear(shot.pixel(30, 60), red, tolerance::SameRendering)); // canvas over the skin
    // This point lies in the photo's lower right corner; the slogan ends at y 219 and cannot cover
    // it.
    QVERIFY(ColourNear(shot.pixel(175, 250), green,
                       tolerance::SameRendering)); // photo over the canvas, below the slogan
    QVERIFY(QColor(shot.pixel(8, 200)) != red);    // the skin beside the canvas
    int dark = 0, greenBeside = 0;                 // slogan over the photo
    // The loops cover the overlap of slogan and photo, 66 by 27 or 1782 pixels. Dark pixels prove
    // that the glyphs are painted over the photo, and plenty of green proves that the label has no
    // background hiding it.
    for (int y = 193; y < 220; ++y) {
        for (int x = 115; x < 181; ++x) {
            dark += isDark(shot.pixel(x, y));
            greenBeside += ColourNear(shot.pixel(x, y), green, tolerance::SameRendering);
        }
    }
    QVERIFY2(dark > 20, qPrintable(QString::number(dark)));
    QVERIFY(greenBeside > 500);
}

void TestMainWindow::windowSettings() {
    QCOMPARE(window->windowTitle(), QStringLiteral("阿岚-铲影坊生成"));
    QCOMPARE(window->size(), QSize(702, 347));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window->minimumSize(), QSize(702, 347));
    QCOMPARE(window->maximumSize(), QSize(702, 347));
    const Qt::WindowFlags flags = window->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window); // a taskbar entry of its own
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowStaysOnTopHint));
    QVERIFY(!window->parentWidget());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred on the whole screen, not on the area a taskbar leaves free. The halves are cut to
    // integers: on a 1920 by 1080 screen the place is (609, 366), since (1080 - 347) / 2 is 366.5.
    QCOMPARE(window->pos(),
             screen.topLeft() + QPoint((screen.width() - 702) / 2, (screen.height() - 347) / 2));
}

void TestMainWindow::escapeClosesFromAnywhere_data() {
    QTest::addColumn<QString>("focus");
    for (const char *name : {"编辑框EX1", "编辑框EX2", "编辑框EX3", "编辑框EX4", "按钮EX4",
                             "选择框EX1", "图标列表框EX1", "图片框EX1"})
        QTest::newRow(name) << QString::fromUtf8(name);
    // This row names no control, so the key goes to the window itself.
    QTest::newRow("window") << QString();
}

void TestMainWindow::escapeClosesFromAnywhere() {
    QFETCH(QString, focus);
    QWidget *target = window;
    if (!focus.isEmpty()) {
        auto *control = window->findChild<QWidget *>(focus);
        control->setFocus(Qt::TabFocusReason);
        target = control;
    }
    // The spy has to exist before the key is sent, since the window may be gone by the time
    // keyClick returns.
    QSignalSpy closed(window.data(), &QObject::destroyed);
    QTest::keyClick(target, Qt::Key_Escape);
    // Waits with the event loop running, because the closed window may be deleted only when
    // control gets back to the loop. After this neither target nor the window may be touched.
    QTRY_VERIFY(!window);
    QCOMPARE(closed.count(), 1);
}

void TestMainWindow::enterAndF1DoNothing() {
    auto *edit = control<EditboxEx>("编辑框EX1");
    window->activateWindow();
    // A widget gets the keyboard focus only in an active window, so without this wait the focus
    // check below could time out.
    QVERIFY(QTest::qWaitForWindowActive(window));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // Counted before the keys, so that a dialog or help window opened by one of them shows as a
    // difference at the end.
    const int windows = QApplication::topLevelWidgets().size();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F1})
        QTest::keyClick(edit, key);
    // What a key would leave for later (a close, a deletion, a window) is done here.
    QCoreApplication::sendPostedEvents();
    // The plain call above holds deferred deletions back until control returns to the event loop;
    // they are delivered here only when asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window && window->isVisible());
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->text(), QStringLiteral("66"));
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
}

// 按钮EX2 runs ResetDriverPosition: the photo's place shows whether the operation ran.
void TestMainWindow::clickIsAReleaseOverTheButton() {
    // The button sits in the group box and the photo directly in the window. The photo is parked
    // at (3, 4) before each attempt, a place the reset never gives, so any run of the operation
    // moves it visibly.
    auto *button = control<ButtonEx>("按钮EX2");
    auto *photo = control<PictureEx>("图片框EX2");
    const QPoint home(133, 119); // the reset place, one pixel below the stored top
    QSignalSpy clicks(button, &ButtonEx::clicked);
    const QPoint inside(10, 10);

    photo->move(3, 4);
    QTest::mousePress(button, Qt::LeftButton, {}, inside);
    // The button is 64 pixels wide, so x 69 is outside it: a press that is dragged off and let go
    // there must be cancelled.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(button->width() + 5, 10));
    QCOMPARE(photo->pos(), QPoint(3, 4));
    QCOMPARE(clicks.count(), 0);

    QTest::mousePress(button, Qt::LeftButton, {}, inside);
    QCOMPARE(photo->pos(), QPoint(3, 4)); // nothing on the press itself
    QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
    QCOMPARE(photo->pos(), home);
    QCOMPARE(clicks.count(), 1);

    // A release without a press on the button, and the right button, run nothing.
    photo->move(3, 4);
    // The count stays at 1 from the earlier click; the spy adds up over the whole test and is not
    // reset.
    QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
    QTest::mouseClick(button, Qt::RightButton, {}, inside);
    QCOMPARE(photo->pos(), QPoint(3, 4));
    QCOMPARE(clicks.count(), 1);
}

void TestMainWindow::buttonLooksFollowThePointer() {
    auto *button = control<ButtonEx>("按钮EX3"); // its operation opens nothing
    QCOMPARE(button->look(), PointerState::Normal);
    sendEnter(button);
    QCOMPARE(button->look(), PointerState::Hot);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(button->look(), PointerState::Pressed);
    QTest::mouseMove(button, QPoint(-20, 5));
    QCOMPARE(button->look(), PointerState::Normal); // held, but the pointer left
    QTest::mouseMove(button, QPoint(6, 6));
    QCOMPARE(button->look(), PointerState::Pressed);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(6, 6));
    QCOMPARE(button->look(), PointerState::Hot);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    QCOMPARE(button->look(), PointerState::Normal);

    // The looks are the skin's state images: hot and pressed draw differently from normal.
    const QImage normal = button->grab().toImage();
    // The three grabs follow the order normal, hot, pressed, each taken right after the event that
    // leads to its state. The release at the end runs the button's operation once more.
    sendEnter(button);
    const QImage hot = button->grab().toImage();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    const QImage pressed = button->grab().toImage();
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(normal != hot);
    QVERIFY(normal != pressed);
    QVERIFY(hot != pressed);
}

void TestMainWindow::kindsWearTheirSkins_data() {
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("left"); // where the skin's frame line runs, at mid-height
    QTest::addColumn<QColor>("frame");
    // The frame is looked for in column 1, as column 0 belongs to the transparent margin; the
    // other two skins have their line in column 0.
    QTest::newRow("buttons, MainButtonSkin")
        << QByteArray("ButtonEx") << 1 << QColor(212, 213, 214); // inside a transparent margin
    QTest::newRow("edit boxes, EditFrameSkin")
        << QByteArray("EditboxEx") << 0 << QColor(171, 173, 179);
    QTest::newRow("check boxes, CheckBoxSkin")
        << QByteArray("ChoiceboxEx") << 0 << QColor(146, 146, 146);
}

// Every control of the kind wears the kind's skin, whichever row made it: the frame line of the
// skin's normal state shows at its left edge.
void TestMainWindow::kindsWearTheirSkins() {
    QFETCH(QByteArray, kind);
    QFETCH(int, left);
    QFETCH(QColor, frame);
    // The focus is taken away rather than the focused box skipped, so that every edit box is
    // compared with the same grey.
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus(); // an edit box with the focus shows its active frame
    // Offenders are gathered with the colour found in them, so one failure names every control
    // that lacks its skin and not just the first.
    QStringList bare;
    int found = 0;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (kind != widget->metaObject()->className())
            continue;
        ++found;
        const QRgb pixel = widget->grab().toImage().pixel(left, widget->height() / 2);
        if (!ColourNear(pixel, frame, tolerance::SameRendering))
            bare << widget->objectName() + u' ' + QColor(pixel).name();
    }
    // Without this a misspelt or renamed kind would match no widget and the test would pass having
    // looked at nothing.
    QVERIFY(found > 0);
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join(u", ")));
}

void TestMainWindow::checkBoxToggles_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("on the box") << QPoint(6, 7) << QPoint(6, 7) << true;
    QTest::newRow("on the caption") << QPoint(60, 7) << QPoint(60, 7) << true;
    QTest::newRow("from box to caption") << QPoint(6, 7) << QPoint(80, 12) << true;
    // 选择框EX1 is 118 by 15 pixels, so y 30 is below it, while the (80, 12) of the row before is
    // still inside.
    QTest::newRow("released outside") << QPoint(6, 7) << QPoint(6, 30) << false;
}

void TestMainWindow::checkBoxToggles() {
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(bool, toggles);
    auto *check = control<ChoiceboxEx>("选择框EX1");
    // A row that toggles makes two passes, which turn the box on and then off again. A row that
    // does not makes one pass, expects the box to stay off and leaves by the break.
    for (bool expected : {toggles, false}) {
        QTest::mousePress(check, Qt::LeftButton, {}, press);
        QVERIFY(!check->isChecked() || expected == false); // nothing on the press
        QTest::mouseRelease(check, Qt::LeftButton, {}, release);
        QCOMPARE(check->isChecked(), expected);
        if (!toggles)
            break;
    }
}

void TestMainWindow::ampersandIsShownAndMarksNoKey() {
    auto *button = control<ButtonEx>("按钮EX8");
    const CaptionText &caption = button->captionText();
    QCOMPARE(caption.text(), QStringLiteral("关于&更多好玩"));
    // With neither flag set, QPainter draws an ampersand as an ordinary character instead of
    // underlining the next one or swallowing the sign.
    QVERIFY(!(caption.flags() & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)));

    // The ink is as wide as the text with its ampersand, not as the text without it.
    const QFontMetrics metrics(caption.font());
    // Rendered without the halo, whose glow would widen the inked columns beyond the glyphs.
    const QImage ink = RenderCaption(caption.text(), caption.font(), Qt::black, Qt::AlignCenter,
                                     button->size(), 1.0, false);
    const auto [left, right] = inkedColumns(ink);
    const int inked = right - left + 1;
    // Two pixels of slack, because the advance includes the small blank margins beside the first
    // and last glyph that the ink does not.
    QVERIFY2(std::abs(inked - metrics.horizontalAdvance(caption.text())) <= 2,
             qPrintable(QString::number(inked)));
    // The margin of 3 is above the slack of 2 allowed before, so a caption that lost its ampersand
    // cannot satisfy both checks.
    QVERIFY(inked > metrics.horizontalAdvance(QStringLiteral("关于更多好玩")) + 3);
}

void TestMainWindow::captionLooks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    // Comparing QColor values includes the alpha, so fully opaque black, with 255, would not
    // match.
    const QColor black(0, 0, 0, 254);
    for (const char *name : {"标签EX2", "标签EX3", "标签EX4", "标签EX6"})
        QTest::newRow(name) << QString::fromUtf8(name) << black;
    QTest::newRow("标签EX5") << QStringLiteral("标签EX5") << QColor(128, 128, 255, 254);
}

void TestMainWindow::captionLooks() {
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    auto *label = window->findChild<LabelEx *>(name);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QVERIFY(label->wordWrap());
    QVERIFY(label->halo());
    QCOMPARE(label->textColor(), colour);
    QCOMPARE(label->textFont().family(), CaptionFont().family());
    QCOMPARE(label->textFont().pixelSize(), 12);
    QVERIFY(!label->autoFillBackground()); // transparent: the skin shows through

    // Every caption of the window shares the font and its halo.
    for (const char *other : {"按钮EX1", "按钮EX8", "选择框EX1", "分组框EX1"}) {
        QObject *object = control(other);
        const CaptionText *caption = nullptr;
        if (auto *b = qobject_cast<ButtonEx *>(object))
            caption = &b->captionText();
        else if (auto *c = qobject_cast<ChoiceboxEx *>(object))
            caption = &c->captionText();
        else if (auto *g = qobject_cast<MinutesboxEx *>(object))
            caption = &g->captionText();
        // The pointer is still null if the name finds no object or one of another kind; the
        // message then says which name it was.
        QVERIFY2(caption, other);
        QVERIFY(caption->halo());
        QCOMPARE(caption->font().family(), CaptionFont().family());
        QCOMPARE(caption->font().pixelSize(), 12);
        QCOMPARE(caption->color(), QColor(0, 0, 0, 254));
    }
}

void TestMainWindow::sloganLooks() {
    auto *slogan = control<LabelEx>("标签EX1");
    QCOMPARE(slogan->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(slogan->wordWrap());
    QVERIFY(!slogan->halo());
    QCOMPARE(slogan->textColor(), QColor(0, 0, 0, 254));
    QCOMPARE(slogan->textFont().pixelSize(), 14);
    // The expected family is whatever ResolveFace picks from this list on the machine running the
    // test, so the check does not depend on which of the faces are installed.
    QCOMPARE(slogan->textFont().family(),
             ResolveFace({QStringLiteral("System"), QStringLiteral("微软雅黑"),
                          QStringLiteral("宋体"), QStringLiteral("黑体")}));

    // A text wider than the label wraps, and what falls outside the label is cut off.
    slogan->setText(QString(40, QChar(0x6316)));
    const QImage shot = slogan->grab().toImage();
    int inkedRows = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            // One inked pixel is enough to count the row, hence the break. A single line of
            // 14-pixel glyphs could ink about 14 rows, well short of the 20 asked for.
            if (qAlpha(shot.pixel(x, y)) > 0) {
                ++inkedRows;
                break;
            }
        }
    }
    QVERIFY(inkedRows > 20); // two lines' worth in 27 pixels: wrapped, not one line centred
}

void TestMainWindow::editBoxes() {
    for (const char *name : {"编辑框EX1", "编辑框EX2", "编辑框EX3", "编辑框EX4"}) {
        auto *edit = control<EditboxEx>(name);
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
        QVERIFY(!edit->isReadOnly());
        // With neither a validator nor an input mask the box takes any character, so the letter
        // typed further down counts as a change like the digit.
        QVERIFY(!edit->validator());
        QVERIFY(edit->inputMask().isEmpty());
        QCOMPARE(edit->font().family(), CaptionFont().family());
        QCOMPARE(edit->font().pixelSize(), 12);
    }
    // Every change of the text is one content change, whoever makes it: the user's edits, undo,
    // the program. Setting the text it already holds changes nothing.
    auto *count = control<EditboxEx>("编辑框EX4");
    QSignalSpy changes(count, &EditboxEx::contentChanged);
    count->setFocus();
    QTest::keyClicks(count, QStringLiteral("3a"));
    QTest::keyClick(count, Qt::Key_Backspace);
    // Two typed characters and one backspace make three changes. The undo brings the fourth and
    // the first setText the fifth; the second setText repeats the text and adds none.
    QCOMPARE(changes.count(), 3);
    QTest::keyClick(count, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(changes.count(), 4);
    count->setText(QStringLiteral("7"));
    QCOMPARE(changes.count(), 5);
    count->setText(QStringLiteral("7"));
    QCOMPARE(changes.count(), 5);
}

// The chosen active state is the keyboard focus.
void TestMainWindow::editFrameTurnsBlueWithFocus() {
    auto *width = control<EditboxEx>("编辑框EX1");
    auto *height = control<EditboxEx>("编辑框EX2");
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The focus goes to the other box first, so that 编辑框EX1 is surely without it when the grey
    // frame is sampled.
    height->setFocus();
    QTRY_VERIFY(height->hasFocus());
    const QColor grey(171, 173, 179), blue(86, 157, 229);
    // The box is 56 by 16 pixels: (0, 8) lies on the left frame line, (20, 15) on the bottom one
    // and (55, 8) on the right one, while (3, 3) is inside the frame and must stay white in the
    // focused state too.
    QVERIFY(ColourNear(width->grab().toImage().pixel(0, 8), grey, tolerance::SameRendering));
    QVERIFY(ColourNear(width->grab().toImage().pixel(20, 15), grey, tolerance::SameRendering));
    width->setFocus();
    QTRY_VERIFY(width->hasFocus());
    QVERIFY(ColourNear(width->grab().toImage().pixel(0, 8), blue, tolerance::SameRendering));
    QVERIFY(ColourNear(width->grab().toImage().pixel(55, 8), blue, tolerance::SameRendering));
    QVERIFY(ColourNear(width->grab().toImage().pixel(3, 3), QColor(Qt::white),
                       tolerance::SameRendering));
}

// Each text's characters are in the face itself, not left to a fallback that may be missing.
void TestMainWindow::noChineseCharacterAsBox() {
    const QRawFont caption = QRawFont::fromFont(CaptionFont());
    const QRawFont slogan = QRawFont::fromFont(control<LabelEx>("标签EX1")->textFont());
    QVERIFY(caption.isValid());
    // A font can carry a family name the system does not have and be drawn in a substitute, so the
    // name is looked up among the installed families.
    QVERIFY(QFontDatabase::families().contains(CaptionFont().family()));
    for (const Row &r : Table) {
        if (!r.text)
            continue;
        const QString text = QString::fromUtf8(r.text);
        // Walks the text by UTF-16 units, which suits the texts in Table because none of their
        // characters needs a surrogate pair.
        for (QChar c : text) {
            if (c.isSpace())
                continue;
            QVERIFY2(caption.supportsCharacter(c), qPrintable(text));
            QVERIFY2(slogan.supportsCharacter(c), qPrintable(text));
        }
    }
}

// Renders one caption with and without the halo and compares both with QPainter's plain glyphs.
// The glow is found as pixels that are empty in the plain version but not in the halo version.
void TestMainWindow::haloRecipe() {
    const QString text = QStringLiteral("驾驶员宽");
    const QFont font = CaptionFont();
    const QColor black(0, 0, 0, 254);
    // The text and size of 标签EX2 as it stands in the window.
    const QSize size(72, 16);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // Read unpremultiplied: QImage::pixel gives a premultiplied image's raw values.
    const auto rendered = [&](bool halo) {
        return RenderCaption(text, font, black, flags, size, 1.0, halo)
            .convertToFormat(QImage::Format_ARGB32);
    };
    const QImage plain = rendered(false);
    const QImage halo = rendered(true);
    // Converted the same way as the two renderings, so that rounding from premultiplied colours
    // hits all three images alike.
    const QImage reference =
        plainGlyphs(text, font, black, flags, size).convertToFormat(QImage::Format_ARGB32);

    // Without the halo: exactly the glyphs QPainter places.
    VERIFY_IMAGES_MATCH(plain, reference, tolerance::SameRendering);

    // With it: a white glow round the glyphs, inside the text's box, never fully opaque.
    const QRect box = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), size), flags, text);
    int glow = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QColor p = QColor::fromRgba(halo.pixel(x, y));
            // The text colour's alpha of 254 is the ceiling for glow and glyphs alike.
            QVERIFY(p.alpha() <= 254);
            if (!box.contains(x, y)) {
                QCOMPARE(p.alpha(), 0);
            } else if (qAlpha(plain.pixel(x, y)) == 0 && p.alpha() >= 16) {
                // (fainter pixels lose their colour to premultiplied rounding)
                QVERIFY2(p.red() > 240 && p.green() > 240 && p.blue() > 240,
                         qPrintable(p.name(QColor::HexArgb)));
                ++glow;
            }
        }
    }
    QVERIFY2(glow > 30, qPrintable(QString::number(glow)));
    // The glyphs lie on top of it, in the text colour.
    int ink = 0;
    // Only pixels the reference covers almost fully are tested, because the glyphs' soft edges
    // blend with the white glow and need not be dark.
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            ink += qAlpha(reference.pixel(x, y)) >= 250 && isDark(halo.pixel(x, y));
    }
    QVERIFY(ink > 20);

    // At a pixel ratio of 2 the caption is rendered at twice the pixels.
    const QImage dense = RenderCaption(text, font, black, flags, size, 2.0, true);
    // 72 by 16 becomes 144 by 32 device pixels, and the ratio stored in the image makes it paint
    // at the original size.
    QCOMPARE(dense.size(), size * 2);
    QCOMPARE(dense.devicePixelRatio(), 2.0);
}

void TestMainWindow::captionRenderedOncePerText() {
    auto *label = control<LabelEx>("标签EX2");
    const CaptionText &caption = label->captionText();
    // A caption is rendered when it is painted, so a grab has to come before the count is read.
    // Showing the window may have painted it already, which is why the later checks use
    // differences from this count.
    label->grab();
    const int first = caption.renderCount();
    QVERIFY(first >= 1);
    label->grab();
    // repaint paints at once, unlike update, so a needless second rendering would already be in
    // the count on the next line.
    label->repaint();
    QCOMPARE(caption.renderCount(), first);
    label->setText(QStringLiteral("驾驶员长"));
    label->grab();
    QCOMPARE(caption.renderCount(), first + 1);
    // The label was 72 pixels wide. Text, size and colour are changed one at a time, each followed
    // by a grab, so every change must account for exactly one new rendering.
    label->resize(80, 16);
    label->grab();
    QCOMPARE(caption.renderCount(), first + 2);
    label->setTextColor(Qt::red);
    label->grab();
    QCOMPARE(caption.renderCount(), first + 3);
}

// A 2x twin is sliced with bands twice as wide in its own pixels: a 5-pixel band of the skin is
// 10 device pixels on a dense screen, with no seam.
void TestMainWindow::doubledSkinSlicesAtItsOwnScale() {
    QTemporaryDir dir;
    // Draws a green square of 20 by 20 logical pixels whose top 5 rows are red, all multiplied by
    // the scale. The painter must end before the image is saved.
    auto write = [&](const QString &name, int scale) {
        QImage image(QSize(20, 20) * scale, QImage::Format_ARGB32);
        image.fill(Qt::green);
        QPainter painter(&image);
        painter.fillRect(0, 0, 20 * scale, 5 * scale, Qt::red);
        painter.end();
        image.save(dir.filePath(name));
    };
    write(QStringLiteral("band.png"), 1);
    write(QStringLiteral("band@2x.png"), 2);
    // The skin is given the plain file alone; the twin lies beside it under Qt's @2x naming. The
    // margins are in logical pixels and match the red band exactly.
    const Skin skin({dir.filePath(QStringLiteral("band.png"))}, QMargins(5, 5, 5, 5));

    for (qreal ratio : {1.0, 2.0}) {
        QImage target(QSize(100, 50) * ratio, QImage::Format_ARGB32);
        // From here the painter works in logical units, so the same 100 by 50 rectangle fills both
        // targets, while pixel() below still counts device pixels.
        target.setDevicePixelRatio(ratio);
        target.fill(Qt::transparent);
        QPainter painter(&target);
        skin.draw(painter, QRect(0, 0, 100, 50), 0);
        painter.end();
        const int band = int(5 * ratio);
        const int x = target.width() / 2;
        // At ratio 1 rows 4 and 5 are compared, at ratio 2 rows 9 and 10. Margins taken unscaled
        // from the twin would put the edge elsewhere or blur it, and one of the two colours would
        // be off.
        QVERIFY(ColourNear(target.pixel(x, band - 1), QColor(Qt::red), tolerance::SameRendering));
        QVERIFY(ColourNear(target.pixel(x, band), QColor(Qt::green), tolerance::SameRendering));
        // The bottom band of the source is green, so red here would mean that the slices were
        // mixed up.
        QVERIFY(ColourNear(target.pixel(x, target.height() - 1), QColor(Qt::green),
                           tolerance::SameRendering));
    }
}

// Creates the QApplication that widgets need before the first test runs.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
