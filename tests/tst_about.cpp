/*
 * Tests the about window through the main window's own button: its settings and units, the ways it
 * closes and reopens, its links, its text and how its controls are drawn. A new main window is
 * opened before each test, and clickAbout() then yields the about window if exactly one is open.
 * Closing is deferred, so tests hold QPointers and call settle() before checking that a window is
 * gone. Drawing is judged by rendering controls to images and measuring the ink in them. The last
 * test runs a driver program of its own and reads its log.
 */
#include "app/aboutwindowwiring.h"
#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "desktop/window.h"
#include "pack/buttonex.h"
#include "pack/editboxex.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "pack/windowex.h"
#include "runtime/rundirectory.h"
#include "runtime/web.h"
#include "support/imagecompare.h"
#include "support/modalanswerer.h"
#include "support/programrun.h"
#include "ui/aboutwindow.h"
#include "ui/aboutwindowcontrols.h"
#include "ui/mainwindow.h"
#include "ui/makerlinks.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace support;

// Records the addresses handed to the desktop instead of starting a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, "open", so it must stay a slot taking one QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void windowSettingsAndUnits();
    void unitTable_data();
    void unitTable();
    void secondClickBringsTheOpenWindowBack();
    void closedWindowIsMadeAfreshAndCentred();
    void closeButtonClosesAfterItsHandler();
    void closeRequestsAreHarmlessTwiceAndBeforeReopening();
    void closeWays_data();
    void closeWays();
    void linksOpenTheirPages_data();
    void linksOpenTheirPages();
    void emptyAddressOpensNothing();
    void aboutTextLines();
    void crLfRendersAsOneLineBreak();
    void linkButtonsLieOnTheirCaptionLines();
    void linkCaptionsSitOnTheirLines();
    void logoIsFittedIntoItsBox();
    void linkButtonsShowOnlyTheirCaptionWhenNormal();
    void loadWindowOwnerAndDialogMode();
    void programEndsWhenTheLastWindowCloses_data();
    void programEndsWhenTheLastWindowCloses();

private:
    static QList<AboutWindow *> aboutWindows();
    static AboutWindow *clickAbout(MainWindow *main);
    static void settle();
    static QPoint centredPosition();

    QTemporaryDir emptyRunDirectory;
    // Reads as null once the window is destroyed, so cleanup() can delete it whatever a test did
    // with it.
    QPointer<MainWindow> main;
    UrlCatcher catcher; // outlives its registration, which cleanup() removes
};

void TestAbout::initTestCase() {
    QVERIFY(emptyRunDirectory.isValid());
    SetRunDirectory(emptyRunDirectory.path());
    InitPictureStore();
}

void TestAbout::init() {
    main = OpenMainWindow();
    QVERIFY(main);
}

// Runs after failed tests too. The about windows have no parent, so deleting the main window would
// not take them along and they would be counted in the next test.
void TestAbout::cleanup() {
    qDeleteAll(aboutWindows());
    delete main.data();
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TestAbout::cleanupTestCase() {
    ReleasePictureStore();
}

// Asks the application, not the main window's children, because an about window is a top-level
// widget without a parent.
QList<AboutWindow *> TestAbout::aboutWindows() {
    QList<AboutWindow *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *about = qobject_cast<AboutWindow *>(widget))
            found.append(about);
    }
    return found;
}

// Null when no about window is open after the click and also when there are several, so a
// duplicate window fails the caller's check just as an absent one does.
AboutWindow *TestAbout::clickAbout(MainWindow *window) {
    QTest::mouseClick(window->findChild<ButtonEx *>(QStringLiteral("按钮EX8")), Qt::LeftButton);
    const QList<AboutWindow *> open = aboutWindows();
    return open.size() == 1 ? open.first() : nullptr;
}

// Lets posted closes and deferred deletions run, as the event loop would.
void TestAbout::settle() {
    QCoreApplication::processEvents();
    // processEvents() does not run deferred deletions when no event loop is active, so they are
    // sent here; otherwise a closed window would still exist and its QPointer would not be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPoint TestAbout::centredPosition() {
    // The whole screen, not its available part, so a panel or taskbar does not shift the expected
    // place. On a 1920 x 1080 screen at the origin a 326 x 302 window belongs at (1920 - 326) / 2
    // = 797, (1080 - 302) / 2 = 389.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {screen.x() + (screen.width() - AboutWindow::Width) / 2,
            screen.y() + (screen.height() - AboutWindow::Height) / 2};
}

void TestAbout::windowSettingsAndUnits() {
    AboutWindow *about = clickAbout(main);
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("阿岚"));
    QCOMPARE(about->size(), QSize(326, 302));
    // Equal limits mean that the window cannot be resized.
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QCOMPARE(about->pos(), centredPosition());
    const Qt::WindowFlags flags = about->windowFlags();
    // The type bits are compared as a whole: Qt::Dialog and Qt::Tool contain the Qt::Window bit,
    // so testing for that flag would accept them as well.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowStaysOnTopHint));
    // No owner: not kept above the main window, not minimised or closed with it.
    QCOMPARE(about->parentWidget(), nullptr);
    // Checked apart from the parent widget, because a native window can be given a transient
    // parent directly. The handle exists by now, since the window has been shown.
    QCOMPARE(about->windowHandle()->transientParent(), nullptr);
    QVERIFY(main->isEnabled());
    QVERIFY(!QApplication::activeModalWidget());

    // Children are in stacking order from the bottom: the skin unit was created first.
    QStringList names;
    // Raising or lowering a child moves it within this list, so the order also shows a unit that
    // was restacked after its creation.
    for (QObject *child : about->children()) {
        if (child->isWidgetType())
            names.append(child->objectName());
    }
    QCOMPARE(names, QStringList({"窗口EX1", "图片框EX1", "标签EX1", "按钮EX7", "按钮EX1", "按钮EX2",
                                 "按钮EX3"}));
    QVERIFY(qobject_cast<WindowEx *>(about->findChild<QWidget *>("窗口EX1")));
    QCOMPARE(about->findChild<QWidget *>("窗口EX1")->geometry(), about->rect());
    QCOMPARE(about->findChild<QWidget *>("按钮EX3")->geometry(), QRect(269, 24, 32, 24));
    QCOMPARE(about->findChild<ButtonEx *>("按钮EX3")->text(), QStringLiteral("关闭"));
    for (const char *link : {"按钮EX7", "按钮EX2", "按钮EX1"})
        QCOMPARE(about->findChild<ButtonEx *>(link)->text(), QStringLiteral(">>>>>>>>>"));
}

// The window's seven units as its description states them, stated here rather than read from
// the program's table, so that a wrong place or caption in either shows.
void TestAbout::unitTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("caption"); // for the buttons
    const QString links = QStringLiteral(">>>>>>>>>");
    QTest::newRow("按钮EX3") << "按钮EX3" << QByteArray("ButtonEx") << QRect(269, 24, 32, 24)
                             << QStringLiteral("关闭");
    QTest::newRow("按钮EX2") << "按钮EX2" << QByteArray("ButtonEx") << QRect(109, 213, 123, 18)
                             << links;
    QTest::newRow("按钮EX1") << "按钮EX1" << QByteArray("ButtonEx") << QRect(111, 230, 123, 18)
                             << links;
    QTest::newRow("按钮EX7") << "按钮EX7" << QByteArray("ButtonEx") << QRect(83, 196, 123, 18)
                             << links;
    QTest::newRow("标签EX1") << "标签EX1" << QByteArray("LabelEx") << QRect(23, 133, 280, 147)
                             << QString();
    QTest::newRow("图片框EX1") << "图片框EX1" << QByteArray("PictureEx") << QRect(118, 37, 80, 88)
                               << QString();
    // The skin unit's stored 60 x 60 is a placeholder: it covers the window.
    QTest::newRow("窗口EX1") << "窗口EX1" << QByteArray("WindowEx") << QRect(0, 0, 326, 302)
                             << QString();
}

void TestAbout::unitTable() {
    QFETCH(QString, name);
    QFETCH(QByteArray, kind);
    QFETCH(QRect, rect);
    QFETCH(QString, caption);
    AboutWindow *about = clickAbout(main);
    QVERIFY(about);
    auto *unit = about->findChild<QWidget *>(name);
    QVERIFY(unit);
    // className() names the most derived class that has Q_OBJECT, so a unit of a subclass would
    // fail here where qobject_cast would accept it.
    QCOMPARE(unit->metaObject()->className(), kind);
    QCOMPARE(unit->parentWidget(), about);
    QCOMPARE(unit->geometry(), rect);
    QVERIFY(unit->isVisible() && unit->isEnabled());
    QCOMPARE(unit->cursor().shape(), Qt::ArrowCursor);
    // The caption column is compared for buttons alone; the empty strings in the other rows are
    // fillers.
    if (auto *button = qobject_cast<ButtonEx *>(unit))
        QCOMPARE(button->text(), caption);
}

void TestAbout::secondClickBringsTheOpenWindowBack() {
    QPointer<AboutWindow> about = clickAbout(main);
    QVERIFY(about);
    // A place away from the centre tells the two outcomes apart: a window made anew or centred
    // again would not be found at 10, 20.
    about->move(10, 20);
    QCOMPARE(clickAbout(main), about.data());
    QCOMPARE(about->pos(), QPoint(10, 20));

    about->showMinimized();
    QVERIFY(about->isMinimized());
    QCOMPARE(clickAbout(main), about.data());
    QVERIFY(!about->isMinimized());
    QVERIFY(about->isVisible());
    QCOMPARE(aboutWindows().size(), 1);
}

void TestAbout::closedWindowIsMadeAfreshAndCentred() {
    QPointer<AboutWindow> first = clickAbout(main);
    QVERIFY(first);
    // Moved so that a remembered position would show: the next window has to be centred, not
    // placed at 3, 4.
    first->move(3, 4);
    QTest::mouseClick(first->findChild<ButtonEx *>("按钮EX3"), Qt::LeftButton);
    settle();
    QVERIFY(!first);

    AboutWindow *second = clickAbout(main);
    QVERIFY(second);
    QCOMPARE(second->pos(), centredPosition());
    QVERIFY(second->isVisible());
}

void TestAbout::closeButtonClosesAfterItsHandler() {
    QPointer<AboutWindow> about = clickAbout(main);
    QVERIFY(about);
    auto *closeButton = about->findChild<ButtonEx *>("按钮EX3");
    // Connected after the wiring, so it runs in the same click, after the close was asked.
    bool aliveDuringClick = false;
    bool markedDuringClick = false;
    // The lambda holds references to locals of this test. That works because the one click comes
    // while they exist, and the connection ends when the button is destroyed.
    connect(closeButton, &ButtonEx::clicked, this, [&] {
        aliveDuringClick = !about.isNull() && about->isVisible();
        markedDuringClick = IsWindowClosing(about);
    });
    QTest::mouseClick(closeButton, Qt::LeftButton);
    QVERIFY(aliveDuringClick);
    QVERIFY(markedDuringClick);
    QVERIFY(about); // the handler returned; the close waits for the event loop
    // Keeps processing events, deferred deletions included, until the window is gone or the
    // macro's time limit passes.
    QTRY_VERIFY(!about);
    QVERIFY(main->isVisible());
}

void TestAbout::closeRequestsAreHarmlessTwiceAndBeforeReopening() {
    QPointer<AboutWindow> first = clickAbout(main);
    QVERIFY(first);
    CloseAboutWindow(*first);
    CloseAboutWindow(*first);
    settle();
    QVERIFY(!first);
    // A second round after the window is gone: anything the second request left in the queue would
    // run here, against a destroyed window.
    settle();

    // Reopened while a close is pending: the old window goes at once, and the pending close
    // must not reach the new one.
    QPointer<AboutWindow> second = clickAbout(main);
    QVERIFY(second);
    CloseAboutWindow(*second);
    QPointer<AboutWindow> third = clickAbout(main);
    QVERIFY(!second);
    QVERIFY(third);
    settle();
    QVERIFY(third);
    QVERIFY(third->isVisible());
    // The closing mark belongs to the old window and must not pass to its successor, even if that
    // is created at the same address.
    QVERIFY(!IsWindowClosing(third));
    QCOMPARE(aboutWindows().size(), 1);
}

void TestAbout::closeWays_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("close button") << "button";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("system close command") << "system";
}

void TestAbout::closeWays() {
    QFETCH(QString, way);
    QPointer<AboutWindow> about = clickAbout(main);
    QVERIFY(about);
    // With the about window open the main window still takes typing.
    auto *slogan = main->findChild<EditboxEx *>("编辑框EX3");
    // The box may already hold text, so the later checks build on what was there: "ab" is added
    // while the about window is open and "c" after it has closed, giving before + "abc".
    const QString before = slogan->text();
    QTest::keyClicks(slogan, "ab");
    QCOMPARE(slogan->text(), before + "ab");

    if (way == "button")
        QTest::mouseClick(about->findChild<ButtonEx *>("按钮EX3"), Qt::LeftButton);
    else if (way == "esc")
        QTest::keyClick(about.data(), Qt::Key_Escape);
    else
        about->close();
    // All three ways have to end in the same state, so the checks from here on are shared.
    settle();
    QVERIFY(!about);
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QTest::keyClicks(slogan, "c");
    QCOMPARE(slogan->text(), before + "abc");
    // Reopening works after any of the three ways, so none of them leaves a stale record of the
    // closed window behind.
    QVERIFY(clickAbout(main));
}

void TestAbout::linksOpenTheirPages_data() {
    QTest::addColumn<bool>("inAbout");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    // The expected pages come from functions, not from literals, so these rows pin down which
    // button leads to which page rather than how an address is spelled.
    QTest::newRow("about 按钮EX7") << true << "按钮EX7" << MakerSpacePage();
    QTest::newRow("about 按钮EX2") << true << "按钮EX2" << MakerForumPage();
    QTest::newRow("about 按钮EX1") << true << "按钮EX1" << MakerMicroblogPage();
    QTest::newRow("main 按钮EX7") << false << "按钮EX7" << MakerSpacePage();
}

void TestAbout::linksOpenTheirPages() {
    QFETCH(bool, inAbout);
    QFETCH(QString, button);
    QFETCH(QString, page);
    catcher.opened.clear();
    // Both schemes are redirected before the click; an address of an uncaught scheme would go to
    // the real desktop and leave the list empty.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");

    QPointer<AboutWindow> about = clickAbout(main);
    QVERIFY(about);
    // Both windows have a unit named 按钮EX7, so the search must start from the right one. The cast
    // gives the two branches of the conditional a common type.
    QWidget *window = inAbout ? static_cast<QWidget *>(about.data()) : main.data();
    QTest::mouseClick(window->findChild<ButtonEx *>(button), Qt::LeftButton);
    // Comparing the whole list also catches a click that opens its page twice.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(page)});
    QVERIFY(QUrl(page).scheme().startsWith("http"));
    settle();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(!IsWindowClosing(about));
    QVERIFY(main->isVisible());
}

// Covers the default argument, an empty string and an address whose host contains a space, which
// QUrl treats as invalid.
void TestAbout::emptyAddressOpensNothing() {
    catcher.opened.clear();
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    OpenWebAddress();
    OpenWebAddress(QString());
    OpenWebAddress(QStringLiteral("https://exa mple.com/"));
    QVERIFY(catcher.opened.isEmpty());
}

void TestAbout::aboutTextLines() {
    const QString text = AboutText();
    QVERIFY(text.endsWith("\r\n"));
    // Seven pairs, seven CRs and seven LFs together mean that no CR or LF stands outside a pair.
    QCOMPARE(text.count("\r\n"), 7);
    QCOMPARE(text.count('\r'), 7);
    QCOMPARE(text.count('\n'), 7);
    // Dropping the final CR LF first keeps split() from adding an eighth, empty line.
    const QStringList lines = text.chopped(2).split("\r\n");
    QCOMPARE(lines.size(), 7);
    QVERIFY(lines[0].contains("阿岚"));
    for (int i : {1, 2})
        QVERIFY2(lines[i].contains(QRegularExpression("：[0-9]+$")), qPrintable(lines[i]));
    QVERIFY(lines[3].startsWith("（") && lines[3].endsWith("）"));
    QVERIFY(lines[4].startsWith("阿岚") && lines[4].endsWith("空间："));
    QVERIFY(lines[5].endsWith("论坛："));
    QVERIFY(lines[6].endsWith("微博："));

    AboutWindow *about = clickAbout(main);
    QVERIFY(about);
    auto *label = about->findChild<LabelEx *>("标签EX1");
    QCOMPARE(label->text(), text);
    QCOMPARE(label->geometry(), QRect(23, 133, 280, 147));
}

namespace {
// The control drawn by itself on a white ground, at one device pixel per pixel.
QImage RenderOnWhite(QWidget *widget) {
    // DrawChildren without DrawWindowBackground keeps the widget's window background from being
    // painted over the white, which would otherwise be measured as part of the control.
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The limit leaves out faint antialiased edges: black blended half with white has a grey value
// near 127 and counts, while a quarter of black gives about 191 and does not.
bool IsInk(QRgb pixel) {
    return qGray(pixel) < 160;
}

// Vertical runs of rows holding ink: one per drawn line of text.
QList<std::pair<int, int>> InkBands(const QImage &image) {
    QList<std::pair<int, int>> bands;
    int start = -1;
    // Goes one row past the image. That row has no ink, so a band that touches the bottom edge is
    // closed as well. The pairs are half-open: ink in rows 3 to 9 gives {3, 10}.
    for (int y = 0; y <= image.height(); ++y) {
        bool ink = false;
        // The height test guards the pixel read on the extra row, and the loop leaves a row at its
        // first ink.
        for (int x = 0; y < image.height() && x < image.width() && !ink; ++x)
            ink = IsInk(image.pixel(x, y));
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            bands.append({start, y});
            start = -1;
        }
    }
    return bands;
}

// Takes rows top to bottom - 1, matching the half-open bands of InkBands(). Returns the last
// column with ink itself, not the one after it, or -1 when the rows are blank.
int InkRight(const QImage &image, int top, int bottom) {
    int right = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (IsInk(image.pixel(x, y)))
                right = std::max(right, x);
        }
    }
    return right;
}

// Scans column by column, so the first ink met is the leftmost. Returns -1 for a blank image.
int InkLeft(const QImage &image) {
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (IsInk(image.pixel(x, y)))
                return x;
        }
    }
    return -1;
}
} // namespace

void TestAbout::crLfRendersAsOneLineBreak() {
    AboutWindow *about = clickAbout(main);
    QVERIFY(about);
    auto *label = about->findChild<LabelEx *>("标签EX1");
    const QImage withCrLf = RenderOnWhite(label);
    label->setText(AboutText().remove('\r'));
    const QImage withLf = RenderOnWhite(label);
    // If the CR were drawn as a break of its own, the later lines would stand lower in the first
    // image and the two would differ.
    VERIFY_IMAGES_MATCH(withCrLf, withLf, tolerance::SameRendering);
    // Two blank images would match as well; seven bands show that the text was really drawn.
    QCOMPARE(InkBands(withCrLf).size(), 7);
}

void TestAbout::linkButtonsLieOnTheirCaptionLines() {
    AboutWindow *about = clickAbout(main);
    QVERIFY(about);
    auto *label = about->findChild<LabelEx *>("标签EX1");
    const QImage text = RenderOnWhite(label);
    const QList<std::pair<int, int>> bands = InkBands(text);
    QCOMPARE(bands.size(), 7); // no line wraps within 280 pixels
    // Each caption line's middle lies inside its button, and its text ends before the arrows.
    const char *links[] = {"按钮EX7", "按钮EX2", "按钮EX1"};
    // Collects the findings for all three buttons, so one failed run reports every misplaced one
    // with its numbers.
    QStringList misplaced;
    for (int k = 0; k < 3; ++k) {
        auto *button = about->findChild<ButtonEx *>(links[k]);
        // The buttons are listed in the order of their text lines, so band 4 belongs to 按钮EX7, 5
        // to 按钮EX2 and 6 to 按钮EX1.
        const auto [top, bottom] = bands[4 + k];
        // The label and the buttons share a parent, so adding label->y() makes the rows
        // comparable. A band {66, 78} would have its middle at 133 + 72 = 205, inside the 196 to
        // 213 of 按钮EX7.
        const int middle = label->y() + (top + bottom) / 2;
        const int captionEnd = label->x() + InkRight(text, top, bottom);
        const int arrowsStart = button->x() + InkLeft(RenderOnWhite(button));
        // At least four blank columns must separate caption and arrows: a caption ending at x 100
        // needs arrows that start at 105 or later.
        if (middle < button->y() || middle > button->geometry().bottom() ||
            captionEnd + 4 >= arrowsStart)
            misplaced.append(QString("%1 at %2..%3 with arrows from x %4: its line is drawn in "
                                     "rows %5..%6 up to x %7")
                                 .arg(links[k])
                                 .arg(button->y())
                                 .arg(button->geometry().bottom())
                                 .arg(arrowsStart)
                                 .arg(label->y() + top)
                                 .arg(label->y() + bottom - 1)
                                 .arg(captionEnd));
    }
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join("; ")));
}

void TestAbout::linkCaptionsSitOnTheirLines() {
    AboutWindow *about = clickAbout(main);
    QVERIFY(about);
    auto *label = about->findChild<LabelEx *>("标签EX1");
    // Where arrows written on the link lines of the text itself would stand.
    QStringList lines = AboutText().split("\r\n");
    // The first four lines stay, so the arrows take the exact rows of the captions. split()
    // returned an eighth, empty entry, so join() also restores the final line break.
    for (int k = 4; k < 7; ++k)
        lines[k] = QStringLiteral(">>>>>>>>>");
    label->setText(lines.join("\r\n"));
    const QList<std::pair<int, int>> onTheLines = InkBands(RenderOnWhite(label));
    label->setText(AboutText());
    // Guards the indexing by 4 + k below; a wrapped or merged line would shift the bands.
    QCOMPARE(onTheLines.size(), 7);

    // The buttons' arrows stand there too, give or take a pixel, not raised above their line.
    QStringList raised;
    const char *links[] = {"按钮EX7", "按钮EX2", "按钮EX1"};
    const QRect places[] = {{83, 196, 123, 18}, {109, 213, 123, 18}, {111, 230, 123, 18}};
    for (int k = 0; k < 3; ++k) {
        auto *button = about->findChild<ButtonEx *>(links[k]);
        // Fixes the place first, so the arrows must reach their line by how the button draws its
        // caption and not by moving the button.
        QCOMPARE(button->geometry(), places[k]);
        const QList<std::pair<int, int>> arrows = InkBands(RenderOnWhite(button));
        QCOMPARE(arrows.size(), 1);
        // The second value of a band is one past its last row, hence the - 1. With a line band
        // ending at 79 the arrows should reach row 133 + 79 - 1 = 211. A button at 196 whose band
        // ends at 15 reaches 210 and passes; one ending at 14 reaches 209 and is reported.
        const int lineBottom = label->y() + onTheLines[4 + k].second - 1;
        const int arrowsBottom = button->y() + arrows.first().second - 1;
        if (qAbs(arrowsBottom - lineBottom) > 1)
            raised.append(QString("%1: arrows down to row %2, on its line they would reach row %3")
                              .arg(links[k])
                              .arg(arrowsBottom)
                              .arg(lineBottom));
    }
    QVERIFY2(raised.isEmpty(), qPrintable(raised.join("; ")));
}

void TestAbout::logoIsFittedIntoItsBox() {
    AboutWindow *about = clickAbout(main);
    QVERIFY(about);
    auto *logo = about->findChild<PictureEx *>("图片框EX1");
    QCOMPARE(logo->geometry(), QRect(118, 37, 80, 88));
    QCOMPARE(logo->displayMode(), PictureEx::DisplayMode::Fit);
    QCOMPARE(logo->picture().size(), QSize(200, 200));

    // A transparent ground lets the alpha show which pixels the control painted, whatever their
    // colour.
    QImage drawn(logo->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    logo->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    // Starts null, and uniting with a null rectangle gives the other one. If nothing is drawn it
    // stays null with its top at 0, which fails the check for row 4.
    QRect opaque;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(drawn.pixel(x, y)) > 0)
                opaque |= QRect(x, y, 1, 1);
        }
    }
    // 80 x 80 at window position 118,41: 4 pixels free above and below.
    QVERIFY2(
        opaque.top() >= 4 && opaque.bottom() <= 83,
        qPrintable(QString("logo drawn in rows %1..%2").arg(opaque.top()).arg(opaque.bottom())));
    // Ten rows less than the full 80 allow for transparent margins in the picture, while a logo
    // drawn much too small still fails.
    QVERIFY(opaque.height() >= 70);
}

void TestAbout::linkButtonsShowOnlyTheirCaptionWhenNormal() {
    AboutWindow *about = clickAbout(main);
    QVERIFY(about);
    for (const char *name : {"按钮EX7", "按钮EX2", "按钮EX1"}) {
        auto *button = about->findChild<ButtonEx *>(name);
        QImage drawn(button->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        button->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        // No plate: the ends of the button, clear of the centred caption, stay untouched.
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x : {0, 1, 2, drawn.width() - 3, drawn.width() - 2, drawn.width() - 1})
                QCOMPARE(qAlpha(drawn.pixel(x, y)), 0);
        }
        // Fails both for -1, when no caption was drawn, and for 0, when ink reaches the button's
        // edge.
        QVERIFY(InkLeft(RenderOnWhite(button)) > 0); // the caption is drawn
    }
}

void TestAbout::loadWindowOwnerAndDialogMode() {
    // Declared before the owned window. If a check fails after the loading, this destructor
    // deletes that window as its child.
    QWidget owner;
    QPointer<QWidget> owned = new QWidget;
    owned->setAttribute(Qt::WA_DeleteOnClose);
    QVERIFY(LoadWindow(owned, &owner));
    QCOMPARE(owned->parentWidget(), &owner);
    QVERIFY(owned->isWindow());
    QVERIFY(owned->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    // The window is checked without settle(), so with true as the second argument it has to be
    // gone by the time the call returns.
    UnloadWindow(owned, true);
    QVERIFY(!owned);

    QPointer<QWidget> dialog = new QWidget;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QWidget *modalSeen = nullptr;
    {
        // Must exist before the call below: that call blocks while the dialog is open, and the
        // callback is what closes it. The block ends the answerer's life before the remaining
        // checks.
        const ModalAnswerer answerer({[&](QWidget *modal) {
            modalSeen = modal;
            modal->close();
        }});
        // Returns only once the window has closed.
        QVERIFY(!LoadWindow(dialog, nullptr, true));
        QCOMPARE(answerer.problems(), QStringList());
    }
    // Compared before settle(), while the closed dialog still exists; after the deletion data()
    // would be null.
    QCOMPARE(modalSeen, dialog.data());
    settle();
    QVERIFY(!dialog);
}

void TestAbout::programEndsWhenTheLastWindowCloses_data() {
    QTest::addColumn<QString>("scenario");
    QTest::newRow("about closed by its button") << "about-then-main";
    QTest::newRow("about closed by Esc") << "about-then-main-esc";
}

void TestAbout::programEndsWhenTheLastWindowCloses() {
    QFETCH(QString, scenario);
    // Run as a separate process because the subject is the end of a whole program, which the
    // test's own process could not outlive. The scenario name is the driver's single argument.
    const ProgramRun run = RunWatched(QStringLiteral(LIFECYCLE_DRIVER), {scenario});
    QVERIFY2(run.finished, "the program kept running after both windows closed");
    const QString &log = run.log;
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 0);
    // indexOf() gives -1 for a text that is not in the log, so running needs its own check against
    // 0. The other two are covered by having to come later: the main window closes first, then the
    // about window, then the store is released.
    const qsizetype running = log.indexOf("main window closed, about window open, program running");
    const qsizetype closing = log.indexOf("closing the about window");
    const qsizetype released = log.indexOf("releasing the picture store");
    QVERIFY2(running >= 0 && closing > running, qPrintable(log));
    QVERIFY2(released > closing, qPrintable(log));
    // indexOf() sees the first occurrence alone, so a second release would show only in this
    // count.
    QCOMPARE(log.count("releasing the picture store"), 1);
}

// The moc output is included after this because the Q_OBJECT classes are declared in this source
// file and not in a header.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
