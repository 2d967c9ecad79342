// The window skin frame of both windows: mouse zones, drawing, control buttons and moving.
//
// Run with "--drive <scenario>" the program starts for real and the test watches it end from
// outside (see driveProgram).

#include "app/aboutwindowwiring.h"
#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "app/startprogram.h"
#include "pack/buttonex.h"
#include "pack/windowex.h"
#include "pack/windowexcompositing.h"
#include "paint/fonts.h"
#include "pictures/decode.h"
#include "runtime/files.h"
#include "runtime/rundirectory.h"
#include "support/imagecompare.h"
#include "support/programrun.h"
#include "ui/aboutwindow.h"
#include "ui/mainwindow.h"
#include "ui/windowskins.h"

#include <QApplication>
#include <QBackingStore>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

Q_DECLARE_METATYPE(SkinZone)
Q_DECLARE_METATYPE(MoveMode)

using namespace support;

namespace {
// A frameless window of the given size wearing a skin, for drawing and zone checks that need
// no real window of the program.
struct SkinnedHost {
    std::unique_ptr<QWidget> window;
    WindowEx *skin;

    SkinnedHost(QSize size, void (*apply)(WindowEx &)) : window(std::make_unique<QWidget>()) {
        window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window->setFixedSize(size);
        skin = new WindowEx(window.get());
        skin->setGeometry(0, 0, 60, 60); // the stored placeholder rectangle
        apply(*skin);
    }
};

QImage grabSkin(WindowEx &skin) {
    return skin.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Bounding box of the pixels that differ between two renders of the same size.
QRect changedPixels(const QImage &a, const QImage &b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

int darkestGrey(const QImage &image, const QRect &area) {
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

QPoint centre(const QRect &rect) {
    return rect.center();
}

AboutWindow *findAboutWindow() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *about = qobject_cast<AboutWindow *>(widget); about && about->isVisible())
            return about;
    }
    return nullptr;
}

// Presses at from, drags by delta with the button held, releases where the pointer then is;
// routed as the window system would, so the control under the point takes the press.
void drag(QWidget *window, QPoint from, QPoint delta) {
    QWindow *handle = window->windowHandle();
    const QPoint pointer = window->mapToGlobal(from) + delta;
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QTest::mouseMove(handle, from + delta);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, window->mapFromGlobal(pointer));
}

// The real about window, shown. Skinned here when its constructor does not skin it (that is
// checked on its own by aboutWindowWearsItsSkin).
AboutWindow *showAboutWindow() {
    auto *about = new AboutWindow;
    if (about->skin->settings().FrameStyle != FrameStyle::Picture)
        ApplyAboutWindowSkin(*about->skin);
    about->show();
    return QTest::qWaitForWindowExposed(about) ? about : nullptr;
}

// The window as it is drawn for the window system, with its alpha (the offscreen platform's own
// surface has none): the window and its units painted over nothing, within the window's shape.
QImage surfaceOf(QWidget *window) {
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    window->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The pixels handed to the offscreen platform, which keeps no alpha: what a desktop that does
// not composite shows of them.
QImage rawPixels(QWidget *window) {
    QPaintDevice *device = window->backingStore()->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return QImage();
    return static_cast<QImage *>(device)->convertToFormat(QImage::Format_RGB32);
}

int area(const QRegion &region) {
    int pixels = 0;
    for (const QRect &rect : region)
        pixels += rect.width() * rect.height();
    return pixels;
}

// The pointer comes into the window at point, as the window system would bring it.
void pointerInto(QWidget *window, QPoint point) {
    const QPointF at(point);
    QEnterEvent enter(at, at, window->mapToGlobal(at));
    QCoreApplication::sendEvent(window->windowHandle(), &enter);
    QTest::mouseMove(window->windowHandle(), point);
}

// The part of rect that the window's shape cuts away.
QRegion cutFrom(const QWidget &window, const QRect &rect) {
    return QRegion(rect) - window.mask();
}

// The point of rect nearest its centre where the window has a pixel: where a pointer that
// crosses the rect first comes into the window.
QPoint keptNearCentre(const QWidget &window, const QRect &rect) {
    const QRegion kept = window.mask().isEmpty() ? QRegion(rect) : window.mask() & rect;
    QPoint nearest = rect.center();
    int best = std::numeric_limits<int>::max();
    for (const QRect &part : kept) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) {
                const int distance = (QPoint(x, y) - rect.center()).manhattanLength();
                if (distance < best) {
                    best = distance;
                    nearest = QPoint(x, y);
                }
            }
        }
    }
    return nearest;
}
} // namespace

class SkinFrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void zoneTable_data();
    void zoneTable();
    void moveModes_data();
    void moveModes();

    void mainSurface();
    void mainFrameLines();
    void titles_data();
    void titles();
    void controlButtonsAtTopRight();
    void fadeSteps();
    void fadeInWindow();

    void closeButtonClosesMainWindow();
    void releaseOutsideDoesNotClose();
    void minimiseOnlyMainWindow();
    void programEndsOnClose_data();
    void programEndsOnClose();

    void moveMainWindow_data();
    void moveMainWindow();
    void moveAboutWindow_data();
    void moveAboutWindow();

    void aboutWindowWearsItsSkin();
    void aboutWindowLayered();
    void platesCoverTheirButtons_data();
    void platesCoverTheirButtons();
    void aboutWindowWithoutCompositing();
    void aboutWindowAtRestWithoutCompositing_data();
    void aboutWindowAtRestWithoutCompositing();
    void windowRegionCorners();
    void placementOnTheScreen_data();
    void placementOnTheScreen();

private:
    MainWindow *openMain();
    QTemporaryDir runDirectory;
};

void SkinFrameTest::initTestCase() {
    QVERIFY(runDirectory.isValid());
    SetRunDirectory(runDirectory.path());
    InitPictureStore();
}

void SkinFrameTest::cleanup() {
    SetDesktopCompositingOverride(std::nullopt);
    for (QWidget *widget : QApplication::topLevelWidgets())
        delete widget;
}

MainWindow *SkinFrameTest::openMain() {
    MainWindow *main = OpenMainWindow();
    if (main && !QTest::qWaitForWindowExposed(main))
        return nullptr;
    return main;
}

void SkinFrameTest::zoneTable_data() {
    QTest::addColumn<bool>("about");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<SkinZone>("zone");
    QTest::addColumn<int>("button");

    using Z = SkinZone;
    // MainWindow, 702 x 347: no frame band, title strip 30 high, buttons at 648 and 675.
    QTest::newRow("main corner pixel") << false << false << QPoint(0, 0) << Z::Title << -1;
    QTest::newRow("main left edge") << false << false << QPoint(0, 200) << Z::Client << -1;
    QTest::newRow("main bottom right") << false << false << QPoint(701, 346) << Z::Client << -1;
    QTest::newRow("main strip") << false << false << QPoint(300, 29) << Z::Title << -1;
    QTest::newRow("main below strip") << false << false << QPoint(300, 30) << Z::Client << -1;
    QTest::newRow("main left of buttons") << false << false << QPoint(647, 5) << Z::Title << -1;
    QTest::newRow("main minimise") << false << false << QPoint(648, 0) << Z::ControlButton << 0;
    QTest::newRow("main minimise end")
        << false << false << QPoint(674, 21) << Z::ControlButton << 0;
    QTest::newRow("main close") << false << false << QPoint(675, 10) << Z::ControlButton << 1;
    QTest::newRow("main close corner") << false << false << QPoint(701, 0) << Z::ControlButton << 1;
    QTest::newRow("main below buttons") << false << false << QPoint(690, 22) << Z::Title << -1;
    QTest::newRow("main outside") << false << false << QPoint(-1, 5) << Z::Outside << -1;
    // AboutWindow, 326 x 302: a 1-pixel frame band, title strip down to 36, no buttons shown.
    QTest::newRow("about left ring") << true << false << QPoint(0, 15) << Z::FrameBand << -1;
    QTest::newRow("about top ring") << true << false << QPoint(160, 0) << Z::FrameBand << -1;
    QTest::newRow("about right ring") << true << false << QPoint(325, 100) << Z::FrameBand << -1;
    QTest::newRow("about bottom ring") << true << false << QPoint(10, 301) << Z::FrameBand << -1;
    QTest::newRow("about strip start") << true << false << QPoint(1, 1) << Z::Title << -1;
    QTest::newRow("about strip end") << true << false << QPoint(160, 35) << Z::Title << -1;
    QTest::newRow("about top right") << true << false << QPoint(310, 10) << Z::Title << -1;
    QTest::newRow("about client") << true << false << QPoint(160, 36) << Z::Client << -1;
    QTest::newRow("about inner edge") << true << false << QPoint(324, 300) << Z::Client << -1;
    // Edge zones come first, and only for a resizable window.
    QTest::newRow("resizable left") << false << true << QPoint(4, 200) << Z::LeftEdge << -1;
    QTest::newRow("resizable inside") << false << true << QPoint(5, 200) << Z::Client << -1;
    QTest::newRow("resizable top") << false << true << QPoint(300, 0) << Z::TopEdge << -1;
    QTest::newRow("resizable top left") << false << true << QPoint(2, 3) << Z::TopLeftCorner << -1;
    QTest::newRow("resizable over close")
        << false << true << QPoint(700, 2) << Z::TopRightCorner << -1;
    QTest::newRow("resizable close") << false << true << QPoint(690, 10) << Z::ControlButton << 1;
    QTest::newRow("resizable bottom right")
        << false << true << QPoint(697, 342) << Z::BottomRightCorner << -1;
    QTest::newRow("resizable bottom left")
        << false << true << QPoint(0, 346) << Z::BottomLeftCorner << -1;
    QTest::newRow("resizable bottom") << false << true << QPoint(300, 343) << Z::BottomEdge << -1;
    QTest::newRow("resizable right") << false << true << QPoint(699, 100) << Z::RightEdge << -1;
}

void SkinFrameTest::zoneTable() {
    QFETCH(bool, about);
    QFETCH(bool, resizable);
    QFETCH(QPoint, point);
    QFETCH(SkinZone, zone);
    QFETCH(int, button);

    const SkinnedHost host(about ? QSize(326, 302) : QSize(702, 347),
                           about ? ApplyAboutWindowSkin : ApplyMainWindowSkin);
    SkinZoneLayout layout = host.skin->zoneLayout();
    layout.resizable = resizable;
    const SkinHit expected{zone, button};
    QCOMPARE(ClassifySkinZone(layout, point), expected);
}

void SkinFrameTest::moveModes_data() {
    QTest::addColumn<SkinZone>("zone");
    QTest::addColumn<MoveMode>("mode");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("moves");

    using Z = SkinZone;
    using M = MoveMode;
    // By stored number: 0 never, 1 title, 2 title and frame band, 3 title and client, 4 all.
    const struct {
        M mode;
        bool title, frameBand, client;
    } modes[] = {
        {M::Never, false, false, false},           {M::Title, true, false, false},
        {M::TitleAndFrameBand, true, true, false}, {M::TitleAndClient, true, false, true},
        {M::Anywhere, true, true, true},
    };
    for (const auto &m : modes) {
        const QByteArray n = QByteArray::number(int(m.mode));
        QTest::newRow("title " + n) << Z::Title << m.mode << false << m.title;
        QTest::newRow("frame band " + n) << Z::FrameBand << m.mode << false << m.frameBand;
        QTest::newRow("client " + n) << Z::Client << m.mode << false << m.client;
        QTest::newRow("control button " + n) << Z::ControlButton << m.mode << false << false;
        QTest::newRow("edge " + n) << Z::LeftEdge << m.mode << false << false;
    }
    QTest::newRow("maximised title") << Z::Title << M::Anywhere << true << false;
}

void SkinFrameTest::moveModes() {
    QFETCH(SkinZone, zone);
    QFETCH(MoveMode, mode);
    QFETCH(bool, maximised);
    QFETCH(bool, moves);
    QCOMPARE(ZoneMovesWindow(zone, mode, maximised), moves);
}

void SkinFrameTest::mainSurface() {
    MainWindow *main = openMain();
    QVERIFY(main);
    QVERIFY(!main->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(main->mask().isEmpty());
    QCOMPARE(main->skin->geometry(), main->rect());
    QCOMPARE(main->skin, main->children().first()); // bottom-most child

    const QImage drawn = grabSkin(*main->skin);
    QCOMPARE(drawn.size(), QSize(702, 347));
    // The outermost ring is the cleared surface: white, opaque.
    for (const QPoint p : {QPoint(0, 0), QPoint(350, 0), QPoint(0, 200), QPoint(701, 346),
                           QPoint(701, 100), QPoint(300, 346)})
        QVERIFY2(drawn.pixel(p) == qRgb(255, 255, 255), qPrintable(QString::number(p.x())));

    QImage background = DecodePicture(ReadFileBytes(QStringLiteral(":/skins/main_background.jpg")));
    QVERIFY2(!background.isNull(), "the background artwork is missing");
    background = background.scaled(700, 345, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32);
    // The picture fills (1, 1) to (700, 345); the faint white line lies on its outermost pixels.
    auto faint = [](QRgb under) {
        auto mix = [](int c) { return c + (255 - c) * 140 / 255; };
        return qRgb(mix(qRed(under)), mix(qGreen(under)), mix(qBlue(under)));
    };
    for (const QPoint p : {QPoint(1, 1), QPoint(1, 200), QPoint(400, 345), QPoint(700, 345),
                           QPoint(700, 50), QPoint(200, 1)})
        QVERIFY2(ColourNear(drawn.pixel(p), faint(background.pixel(p - QPoint(1, 1))),
                            tolerance::ScaledTwice),
                 qPrintable(QStringLiteral("inner line at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint p :
         {QPoint(2, 40), QPoint(2, 343), QPoint(699, 344), QPoint(350, 200), QPoint(600, 300)})
        QVERIFY2(
            ColourNear(drawn.pixel(p), background.pixel(p - QPoint(1, 1)), tolerance::ScaledTwice),
            qPrintable(QStringLiteral("background at %1,%2").arg(p.x()).arg(p.y())));
}

void SkinFrameTest::mainFrameLines() {
    MainWindow *main = openMain();
    QVERIFY(main);
    // Read at device pixels, as handed to the window system: each line is one pixel of the
    // window wide, in whole device pixels, the same on every side whatever the screen's scale
    // (two at 1.5), and the picture starts right inside the inner line.
    const qreal ratio = main->devicePixelRatio();
    const int scale = FrameLinePixels(ratio);
    QCOMPARE(scale, std::max(1, qRound(ratio)));
    const QImage drawn = rawPixels(main);
    QCOMPARE(drawn.size(), main->size() * ratio);
    const QImage background =
        DecodePicture(ReadFileBytes(MainBackgroundPath), MainBackgroundPixels(ratio))
            .convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!background.isNull(), "the background artwork is missing");
    auto faint = [](QRgb under) {
        auto mix = [](int c) { return c + (255 - c) * 140 / 255; };
        return qRgb(mix(qRed(under)), mix(qGreen(under)), mix(qBlue(under)));
    };
    const int w = drawn.width();
    const int h = drawn.height();
    const QRect controlButtons(QPoint(qFloor(648 * ratio), 0), QSize(54, 22) * ratio);
    // Each side from the edge inwards: the white outer ring, the faint inner line over the
    // picture's edge, then the picture itself.
    int wrong = 0;
    QString first;
    for (int side = 0; side < 4; ++side) {
        const bool across = side < 2; // top and bottom run across the window
        const int length = across ? w : h;
        for (int along = 3 * scale; along < length - 3 * scale; ++along) {
            for (int depth = 0; depth < 3 * scale; ++depth) {
                const int inner = side % 2 == 0 ? depth : (across ? h : w) - 1 - depth;
                const QPoint p = across ? QPoint(along, inner) : QPoint(inner, along);
                if (controlButtons.contains(p))
                    continue;
                const QRgb picture = background.pixel(p - QPoint(scale, scale));
                const QRgb expected = depth < scale       ? qRgb(255, 255, 255)
                                      : depth < 2 * scale ? faint(picture)
                                                          : picture;
                if (!ColourNear(drawn.pixel(p), expected, tolerance::ScaledTwice) && wrong++ == 0)
                    first = QStringLiteral("%1,%2 (%3 from the edge) is %4, not %5")
                                .arg(p.x())
                                .arg(p.y())
                                .arg(depth)
                                .arg(QColor(drawn.pixel(p)).name())
                                .arg(QColor(expected).name());
            }
        }
    }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels, first %2").arg(wrong).arg(first)));
}

void SkinFrameTest::titles_data() {
    QTest::addColumn<bool>("about");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("textLeft");
    QTest::addColumn<int>("bandTop");
    QTest::newRow("main") << false << QStringLiteral("铲影坊生成") << 10 << 5;
    QTest::newRow("about") << true << QStringLiteral("  关于阿岚") << 130 << 8;
}

void SkinFrameTest::titles() {
    QFETCH(bool, about);
    QFETCH(QString, text);
    QFETCH(int, textLeft);
    QFETCH(int, bandTop);

    SkinnedHost host(about ? QSize(326, 302) : QSize(702, 347),
                     about ? ApplyAboutWindowSkin : ApplyMainWindowSkin);
    const WindowExSettings settings = host.skin->settings();
    QCOMPARE(settings.TitleText, text);
    QVERIFY(!settings.ShowIcon);
    const QImage titled = grabSkin(*host.skin);
    WindowExSettings untitled = settings;
    untitled.ShowTitle = false;
    host.skin->setSettings(untitled);
    const QImage plain = grabSkin(*host.skin);

    // The leading blanks are kept: the ink starts after them.
    const QFontMetrics metrics(CaptionFont());
    const int blanks = metrics.horizontalAdvance(text.left(text.size() - text.trimmed().size()));
    const QRect ink = changedPixels(titled, plain);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.left() >= textLeft + blanks && ink.left() <= textLeft + blanks + 2,
             qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.right() < textLeft + metrics.horizontalAdvance(text) + 2,
             qPrintable(QString::number(ink.right())));
    // Vertically centred in the 16-pixel band; a taller line keeps the band's top.
    const int lineTop = metrics.height() > 16 ? bandTop : bandTop + (16 - metrics.height()) / 2;
    QVERIFY2(ink.top() >= lineTop && ink.bottom() < lineTop + metrics.height(),
             qPrintable(QStringLiteral("%1..%2").arg(ink.top()).arg(ink.bottom())));
    QVERIFY2(darkestGrey(titled, ink) < 40, "the title is black");
}

void SkinFrameTest::controlButtonsAtTopRight() {
    SkinnedHost main(QSize(702, 347), ApplyMainWindowSkin);
    const ControlButtonStrip &buttons = main.skin->controlButtons();
    QCOMPARE(buttons.count(), 2);
    QCOMPARE(buttons.rects(), (QVector<QRect>{QRect(648, 0, 27, 22), QRect(675, 0, 27, 22)}));
    QCOMPARE(buttons.skin(0).action, ControlButtonAction::Minimise);
    QCOMPARE(buttons.skin(1).action, ControlButtonAction::Close);

    const QImage shown = grabSkin(*main.skin);
    WindowExSettings hidden = main.skin->settings();
    hidden.ShowControlButtons = false;
    main.skin->setSettings(hidden);
    QCOMPARE(main.skin->controlButtons().count(), 0);
    const QImage bare = grabSkin(*main.skin);
    const QRect drawn = changedPixels(shown, bare);
    QVERIFY2(!drawn.isEmpty(), "the control button artwork is missing");
    QVERIFY2(QRect(648, 0, 54, 22).contains(drawn), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                   .arg(drawn.x())
                                                                   .arg(drawn.y())
                                                                   .arg(drawn.width())
                                                                   .arg(drawn.height())));
    QVERIFY(!changedPixels(shown.copy(648, 0, 27, 22), bare.copy(648, 0, 27, 22)).isEmpty());
    QVERIFY(!changedPixels(shown.copy(675, 0, 27, 22), bare.copy(675, 0, 27, 22)).isEmpty());

    SkinnedHost about(QSize(326, 302), ApplyAboutWindowSkin);
    QCOMPARE(about.skin->controlButtons().count(), 0);
}

void SkinFrameTest::fadeSteps() {
    ControlButtonStrip strip;
    ControlButtonSkin close{Skin(), QSize(27, 22), ControlButtonAction::Close, true};
    ControlButtonSkin off{Skin(), QSize(27, 22), ControlButtonAction::Minimise, false};
    strip.setButtons({off, close}, true);
    QCOMPARE(strip.state(0), int(ControlButtonStrip::Disabled));

    QVERIFY(strip.track(1, -1));
    QCOMPARE(strip.state(1), int(ControlButtonStrip::Hot));
    QCOMPARE(strip.fadeLevel(1), 0);
    QCOMPARE(strip.state(0), int(ControlButtonStrip::Disabled)); // a disabled button stays so
    const int ticks = (255 + 34) / 35;
    for (int tick = 1; tick < ticks; ++tick) {
        QVERIFY(strip.advanceFades());
        QCOMPARE(strip.fadeLevel(1), 35 * tick);
    }
    QVERIFY(!strip.advanceFades());
    QCOMPARE(strip.fadeLevel(1), 255);

    // Pressed, then dragged off the button: back to normal, another fade.
    QVERIFY(strip.track(1, 1));
    QCOMPARE(strip.state(1), int(ControlButtonStrip::Pressed));
    QVERIFY(strip.track(-1, 1));
    QCOMPARE(strip.state(1), int(ControlButtonStrip::Normal));

    // Without the fade a new state shows at once.
    ControlButtonStrip instant;
    instant.setButtons({close}, false);
    QVERIFY(!instant.track(0, -1));
    QCOMPARE(instant.state(0), int(ControlButtonStrip::Hot));
    QCOMPARE(instant.fadeLevel(0), 255);
}

void SkinFrameTest::fadeInWindow() {
    MainWindow *main = openMain();
    QVERIFY(main);
    const QRect close = main->skin->controlButtons().rects().at(1);
    const QImage before = grabSkin(*main->skin).copy(close);
    QTest::mouseMove(main->windowHandle(), centre(close));
    QCOMPARE(main->skin->controlButtons().state(1), int(ControlButtonStrip::Hot));
    QVERIFY(main->skin->fadeRunning());
    QTRY_VERIFY(!main->skin->fadeRunning());
    QCOMPARE(main->skin->controlButtons().fadeLevel(1), 255);
    const QImage hot = grabSkin(*main->skin).copy(close);
    QVERIFY(!hot.isNull() && hot != before);
    // The hot close button sits on an opaque red plate.
    const QRgb plate = hot.pixel(2, 2);
    QVERIFY2(qRed(plate) > 180 && qGreen(plate) < 90, "red plate");
    QTest::mouseMove(main->windowHandle(), QPoint(300, 200));
    QCOMPARE(main->skin->controlButtons().state(1), int(ControlButtonStrip::Normal));
}

void SkinFrameTest::closeButtonClosesMainWindow() {
    QPointer<MainWindow> main = openMain();
    QVERIFY(main);
    bool openAtEvent = false;
    connect(main->skin, &WindowEx::controlButtonClicked, this,
            [&](int index) { openAtEvent = index == 1 && main && main->isVisible(); });
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {},
                      centre(main->skin->controlButtons().rects().at(1)));
    QVERIFY(openAtEvent); // the unit's event comes before the action
    QTRY_VERIFY(main.isNull());
}

void SkinFrameTest::releaseOutsideDoesNotClose() {
    MainWindow *main = openMain();
    QVERIFY(main);
    QSignalSpy clicked(main->skin, &WindowEx::controlButtonClicked);
    const QPoint start = main->pos();
    const QPoint close = centre(main->skin->controlButtons().rects().at(1));
    QTest::mousePress(main->windowHandle(), Qt::LeftButton, {}, close);
    QCOMPARE(main->skin->controlButtons().state(1), int(ControlButtonStrip::Pressed));
    QTest::mouseMove(main->windowHandle(), close + QPoint(0, 40));
    QTest::mouseRelease(main->windowHandle(), Qt::LeftButton, {}, close + QPoint(0, 40));
    QCOMPARE(clicked.count(), 0);
    QVERIFY(main->isVisible());
    QCOMPARE(main->pos(), start); // a press on a button never moves the window
}

void SkinFrameTest::minimiseOnlyMainWindow() {
    MainWindow *main = openMain();
    QVERIFY(main);
    OpenAboutWindow();
    AboutWindow *about = findAboutWindow();
    QVERIFY(about);
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {},
                      centre(main->skin->controlButtons().rects().at(0)));
    QTRY_VERIFY(main->windowState() & Qt::WindowMinimized);
    QVERIFY(main->isVisible() || main->isMinimized());
    QVERIFY(!(about->windowState() & Qt::WindowMinimized));
    QVERIFY(about->isVisible());
}

void SkinFrameTest::programEndsOnClose_data() {
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("main alone") << QStringLiteral("skin-close")
                                << QStringList{QStringLiteral("driver: clicking the close button")};
    QTest::newRow("about open") << QStringLiteral("skin-close-with-about")
                                << QStringList{QStringLiteral("driver: clicking the close button"),
                                               QStringLiteral("driver: main window closed"),
                                               QStringLiteral("driver: still running"),
                                               QStringLiteral("driver: about window closed")};
}

void SkinFrameTest::programEndsOnClose() {
    QFETCH(QString, scenario);
    QFETCH(QStringList, expected);

    const ProgramRun run =
        RunWatched(QCoreApplication::applicationFilePath(), {QStringLiteral("--drive"), scenario});
    QVERIFY(run.finished);
    const QString &log = run.log;
    QVERIFY(!run.crashed);
    QVERIFY2(run.exitCode == 0, qPrintable(log));
    QCOMPARE(log.count(QStringLiteral("releasing the picture store")), 1);
    // Every step happened, in order, and the exit routine only after the last one.
    qsizetype at = 0;
    for (const QString &line : expected) {
        at = log.indexOf(line, at);
        QVERIFY2(at >= 0, qPrintable(line + QStringLiteral("\n") + log));
    }
    QVERIFY2(log.indexOf(QStringLiteral("releasing the picture store")) > at, qPrintable(log));
}

void SkinFrameTest::moveMainWindow_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("moves");
    QTest::newRow("gap between bottom buttons") << QPoint(127, 320) << true;
    QTest::newRow("top strip") << QPoint(300, 15) << true;
    QTest::newRow("strip beside the buttons") << QPoint(640, 10) << true;
    QTest::newRow("bottom margin") << QPoint(400, 343) << true;
    QTest::newRow("outer ring") << QPoint(0, 200) << true;
    QTest::newRow("canvas") << QPoint(100, 100) << false;
    QTest::newRow("about button") << QPoint(60, 320) << false;
    QTest::newRow("icon list") << QPoint(450, 220) << false;
    QTest::newRow("close button") << QPoint(688, 8) << false;
}

void SkinFrameTest::moveMainWindow() {
    QFETCH(QPoint, point);
    QFETCH(bool, moves);
    MainWindow *main = openMain();
    QVERIFY(main);
    QSignalSpy clicked(main->skin, &WindowEx::controlButtonClicked);
    const QPoint start = main->pos();
    drag(main, point, QPoint(30, 20));
    QCOMPARE(main->pos(), moves ? start + QPoint(30, 20) : start);
    QCOMPARE(main->size(), QSize(702, 347)); // never resized
    QCOMPARE(main->skin->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(main->isVisible());
}

void SkinFrameTest::moveAboutWindow_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("moves");
    QTest::newRow("title strip left") << QPoint(60, 15) << true;
    QTest::newRow("beside the title") << QPoint(230, 20) << true;
    QTest::newRow("strip bottom") << QPoint(60, 35) << true;
    QTest::newRow("below the strip") << QPoint(60, 38) << false;
    QTest::newRow("outer ring") << QPoint(0, 15) << false;
    QTest::newRow("top ring") << QPoint(60, 0) << false;
    QTest::newRow("logo") << QPoint(158, 80) << false;
    QTest::newRow("text") << QPoint(60, 150) << false;
    QTest::newRow("close button") << QPoint(285, 30) << false;
}

void SkinFrameTest::moveAboutWindow() {
    QFETCH(QPoint, point);
    QFETCH(bool, moves);
    QPointer<AboutWindow> about = showAboutWindow();
    QVERIFY(about);
    const QPoint start = about->pos();
    drag(about, point, QPoint(-25, 40));
    QCoreApplication::processEvents();
    QVERIFY(about);
    QCOMPARE(about->pos(), moves ? start + QPoint(-25, 40) : start);
    QCOMPARE(about->size(), QSize(326, 302));
}

void SkinFrameTest::aboutWindowWearsItsSkin() {
    OpenAboutWindow();
    AboutWindow *about = findAboutWindow();
    QVERIFY(about);
    const WindowExSettings &settings = about->skin->settings();
    QCOMPARE(settings.FrameStyle, FrameStyle::Picture);
    QCOMPARE(settings.TitleText, QStringLiteral("  关于阿岚"));
    QVERIFY(about->testAttribute(Qt::WA_TranslucentBackground));
}

void SkinFrameTest::aboutWindowLayered() {
    AboutWindow *about = showAboutWindow();
    QVERIFY(about);
    QVERIFY(about->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(about->windowOpacity(), 1.0);
    QCOMPARE(about->skin->geometry(), about->rect());
    QTRY_VERIFY(!about->mask().isEmpty());

    const QImage drawn = about->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QPoint bar(160, 20);    // the frame's top bar
    const QPoint inside(10, 100); // inside the frame's outline, no unit there
    QCOMPARE(qAlpha(drawn.pixel(bar)), 255);
    QCOMPARE(qAlpha(drawn.pixel(inside)), 0);
    // What the skin and the units leave transparent is cut from the window's shape, so presses
    // there reach what lies behind; the radius-1 corners are cut too.
    const QRegion mask = about->mask();
    QVERIFY(mask.contains(bar));
    QVERIFY(!mask.contains(inside));
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(!mask.contains(QPoint(325, 301)));
    QVERIFY(mask.contains(QPoint(160, 300))); // the bottom rim
}

void SkinFrameTest::platesCoverTheirButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("press");
    QTest::addColumn<bool>("composites");
    QTest::addColumn<QColor>("plate");
    // The plates at 60 %, and as a desktop that does not composite gets them: over white.
    const QColor hot[] = {QColor(255, 255, 255), QColor(255, 255, 255, 153)};
    const QColor pressed[] = {QColor(206, 206, 206), QColor(174, 174, 174, 152)};
    for (const bool composites : {true, false}) {
        const char *desktop = composites ? "" : ", no compositor";
        for (const char *name : {"按钮EX7", "按钮EX2", "按钮EX1", "按钮EX3"}) {
            QTest::addRow("%s hot%s", name, desktop)
                << name << false << composites << hot[composites];
            QTest::addRow("%s pressed%s", name, desktop)
                << name << true << composites << pressed[composites];
        }
    }
}

void SkinFrameTest::platesCoverTheirButtons() {
    QFETCH(QString, button);
    QFETCH(bool, press);
    QFETCH(bool, composites);
    QFETCH(QColor, plate);
    // The drawing at rest, translucent as a compositor gets it: where it is clear, the plate
    // must show alone.
    QImage rest;
    {
        SetDesktopCompositingOverride(true);
        std::unique_ptr<AboutWindow> twin(showAboutWindow());
        QVERIFY(twin);
        QTRY_VERIFY(!twin->mask().isEmpty());
        rest = surfaceOf(twin.get());
    }
    SetDesktopCompositingOverride(composites);
    AboutWindow *about = showAboutWindow();
    QVERIFY(about);
    auto *control = about->findChild<ButtonEx *>(button);
    const QRect rect = control->geometry();
    QTRY_VERIFY(!about->mask().isEmpty());

    // The pointer comes in over the caption, where the window has pixels at rest.
    const QPoint entry = keptNearCentre(*about, rect);
    pointerInto(about, entry);
    if (press)
        QTest::mousePress(about->windowHandle(), Qt::LeftButton, {}, entry);
    QCOMPARE(control->look(), press ? PointerState::Pressed : PointerState::Hot);
    // The window's shape and its surface follow the plate over the whole button.
    QTRY_VERIFY2(cutFrom(*about, rect).isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 pixels cut from the window's shape")
                                .arg(area(cutFrom(*about, rect)))
                                .arg(area(rect))));
    // Where the window was clear, the plate alone; elsewhere it lies under the caption. Opaque
    // pixels are handed to the system as they are: those must show the plate too.
    QString first;
    auto platesMissing = [&] {
        const QImage shown = surfaceOf(about);
        const QImage handed = rawPixels(about);
        int missing = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb now = shown.pixel(x, y);
                const bool shows = qAlpha(rest.pixel(x, y)) == 0
                                       ? ColourNear(now, plate, tolerance::SameRendering) &&
                                             (composites || ColourNear(handed.pixel(x, y), now,
                                                                       tolerance::SameRendering))
                                       : qAlpha(now) >= plate.alpha() - 3;
                if (!shows && missing++ == 0)
                    first = QStringLiteral("%1,%2 is %3, handed %4")
                                .arg(x)
                                .arg(y)
                                .arg(QColor::fromRgba(now).name(QColor::HexArgb))
                                .arg(QColor(handed.pixel(x, y)).name());
            }
        }
        return missing;
    };
    QTRY_VERIFY2(platesMissing() == 0,
                 qPrintable(QStringLiteral("%1 of %2 pixels show no plate, first %3")
                                .arg(platesMissing())
                                .arg(area(rect))
                                .arg(first)));

    // The pointer leaves (a held button is let go off it): the plate and its shape go again.
    QTest::mouseMove(about->windowHandle(), QPoint(60, 150));
    if (press)
        QTest::mouseRelease(about->windowHandle(), Qt::LeftButton, {}, QPoint(60, 150));
    QCOMPARE(control->look(), PointerState::Normal);
    QTRY_VERIFY(!cutFrom(*about, rect).isEmpty());
}

void SkinFrameTest::aboutWindowWithoutCompositing() {
    // The same window, with the hot plate of a link, on a desktop that composites and on one
    // that does not.
    QImage surfaces[2];
    QImage handed[2];
    QRegion masks[2];
    for (const bool composites : {true, false}) {
        SetDesktopCompositingOverride(composites);
        std::unique_ptr<AboutWindow> about(showAboutWindow());
        QVERIFY(about);
        QTRY_VERIFY(!about->mask().isEmpty());
        const QRect link = about->spaceButton->geometry();
        pointerInto(about.get(), keptNearCentre(*about, link));
        QTRY_VERIFY(cutFrom(*about, link).isEmpty());
        // The pixels the shape gained are handed over at the repaint that follows.
        if (!composites) {
            QTRY_VERIFY2(
                ImageMismatch(
                    rawPixels(about.get()).copy(link),
                    surfaceOf(about.get()).copy(link).convertToFormat(QImage::Format_RGB32),
                    tolerance::SameRendering)
                    .isEmpty(),
                "the plate is not handed to the system");
        }
        surfaces[composites] = surfaceOf(about.get());
        handed[composites] = rawPixels(about.get());
        masks[composites] = about->mask();
    }
    const QImage &blended = surfaces[false];
    const QImage &translucent = surfaces[true];
    // With a compositor only the fully transparent pixels are cut away; without one, those less
    // than half opaque too.
    const QRegion shape = SkinWindowRegion(translucent.size(), 1);
    QCOMPARE(masks[true], VisiblePixelRegion(translucent) & shape);
    QCOMPARE(masks[false], VisiblePixelRegion(translucent, 128) & shape);

    // With a compositor the halos and the plate stay translucent; without one every pixel the
    // window keeps is opaque, the translucent drawing laid over white, and so are the pixels
    // handed to the system.
    int faint = 0;
    int wrong = 0;
    QString first;
    for (const QRect &rect : masks[false]) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb over = translucent.pixel(x, y);
                const QRgb premultiplied = qPremultiply(over);
                const int clear = 255 - qAlpha(over);
                const QRgb onWhite =
                    qRgb(qRed(premultiplied) + clear, qGreen(premultiplied) + clear,
                         qBlue(premultiplied) + clear);
                const QRgb shown = blended.pixel(x, y);
                faint += qAlpha(over) > 0 && qAlpha(over) < 255;
                const bool right =
                    qAlpha(shown) == 255 && ColourNear(shown, onWhite, tolerance::SameRendering) &&
                    ColourNear(handed[false].pixel(x, y), onWhite, tolerance::SameRendering);
                if (!right && wrong++ == 0)
                    first = QStringLiteral("%1,%2 is %3 for %4")
                                .arg(x)
                                .arg(y)
                                .arg(QColor::fromRgba(shown).name(QColor::HexArgb))
                                .arg(QColor::fromRgba(over).name(QColor::HexArgb));
            }
        }
    }
    QVERIFY2(faint > 1000, qPrintable(QString::number(faint)));
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels, first %2").arg(wrong).arg(first)));
    // So the plate shows white and the caption of 关闭 stays black on a light halo.
    QVERIFY(ColourNear(blended.pixel(85, 198), qRgb(255, 255, 255), tolerance::SameRendering));
    QVERIFY(darkestGrey(blended, QRect(269, 24, 32, 24)) < 60);
}

void SkinFrameTest::aboutWindowAtRestWithoutCompositing_data() {
    QTest::addColumn<QString>("control");
    for (const char *name : {"按钮EX3", "按钮EX7", "按钮EX2", "按钮EX1", "标签EX1"})
        QTest::newRow(name) << QString::fromUtf8(name);
}

// At rest, on a dark desktop that does not composite, the about window shows its captions and
// its text, not the faint parts of their halos and edges laid over white: no caption stands in a
// white box, and no letter has a light fringe.
void SkinFrameTest::aboutWindowAtRestWithoutCompositing() {
    QFETCH(QString, control);
    SetDesktopCompositingOverride(false);
    std::unique_ptr<AboutWindow> about(showAboutWindow());
    QVERIFY(about);
    QTRY_VERIFY(!about->mask().isEmpty());
    QWidget *unit = about->findChild<QWidget *>(control);
    QVERIFY(unit);
    const QRect rect = unit->geometry();
    const QRegion shown = about->mask() & rect;
    const QImage handed = rawPixels(about.get());
    int inked = 0;
    for (const QRect &part : shown) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x)
                inked += qGray(handed.pixel(x, y)) < 60;
        }
    }
    QVERIFY2(inked > 20, "the caption or the text is not there");

    if (control == QStringLiteral("标签EX1")) {
        // Its own part, outside the link buttons that lie on its last lines: black text with no
        // white about it, where the desktop shows between the letters.
        QRegion own(rect);
        for (const ButtonEx *link :
             {about->spaceButton, about->forumButton, about->microblogButton})
            own -= link->geometry();
        int light = 0;
        for (const QRect &part : about->mask() & own) {
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x)
                    light += qGray(handed.pixel(x, y)) >= 200;
            }
        }
        QVERIFY2(light == 0,
                 qPrintable(QStringLiteral("%1 light pixels about the text").arg(light)));
        return;
    }
    // What the button adds to the window's shape where the window would show nothing without
    // it: its caption's letters and the core of their halo at most a few pixels about them, not
    // the halo's faint box laid over white.
    unit->hide();
    QTRY_VERIFY((about->mask() & rect) != shown);
    const QRegion added = shown - about->mask();
    const auto dark = [&](int x, int y) {
        return rect.contains(x, y) && qGray(handed.pixel(x, y)) < 60;
    };
    constexpr int Reach = 3;
    int light = 0;
    int letters = 0;
    QString far;
    for (const QRect &part : added) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) {
                light += qGray(handed.pixel(x, y)) >= 200;
                letters += dark(x, y);
                bool nearLetter = false;
                for (int dy = -Reach; dy <= Reach && !nearLetter; ++dy) {
                    for (int dx = -Reach; dx <= Reach && !nearLetter; ++dx)
                        nearLetter = dark(x + dx, y + dy);
                }
                if (!nearLetter && far.isEmpty())
                    far = QStringLiteral("%1,%2").arg(x).arg(y);
            }
        }
    }
    QVERIFY2(far.isEmpty(),
             qPrintable(QStringLiteral("%1 is kept, away from the caption").arg(far)));
    QVERIFY2(letters > 20, "the caption is not there");
    QVERIFY2(
        light * 4 < letters,
        qPrintable(QStringLiteral("%1 light pixels about %2 of letters").arg(light).arg(letters)));
}

void SkinFrameTest::placementOnTheScreen_data() {
    QTest::addColumn<bool>("about");
    QTest::newRow("main window") << false;
    QTest::newRow("about window") << true;
}

// Centred on the screen as long as the window fits its available area; on a screen too small
// (1024 x 600 at scale 2 or 1.5, tst_skinframe_small_screen*), the title strip and the control
// buttons stay on it, where they can be pressed.
void SkinFrameTest::placementOnTheScreen() {
    QFETCH(bool, about);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QRect available = screen->availableGeometry();
    QWidget *window = nullptr;
    QList<QRect> buttons; // in the window
    int strip = 0;        // the title strip's bottom, from the window's top
    if (about) {
        OpenAboutWindow();
        AboutWindow *shown = findAboutWindow();
        QVERIFY(shown);
        window = shown;
        buttons << shown->closeButton->geometry();
        strip = shown->skin->zoneLayout().titleStripBottom;
    } else {
        MainWindow *main = openMain();
        QVERIFY(main);
        window = main;
        const QVector<QRect> controls = main->skin->controlButtons().rects();
        buttons = QList<QRect>(controls.begin(), controls.end());
        strip = main->skin->zoneLayout().titleStripBottom;
    }
    QVERIFY(!buttons.isEmpty());
    const QRect placed = window->geometry();
    const QSize size = placed.size();
    if (size.width() <= available.width() && size.height() <= available.height()) {
        QCOMPARE(placed.topLeft(), QPoint(area.x() + (area.width() - size.width()) / 2,
                                          area.y() + (area.height() - size.height()) / 2));
        QVERIFY(available.contains(placed));
        return;
    }
    for (const QRect &button : buttons) {
        const QRect onScreen = button.translated(placed.topLeft());
        QVERIFY2(available.contains(onScreen),
                 qPrintable(QStringLiteral("a control button at %1,%2 %3x%4 is not on %5x%6")
                                .arg(onScreen.x())
                                .arg(onScreen.y())
                                .arg(onScreen.width())
                                .arg(onScreen.height())
                                .arg(available.width())
                                .arg(available.height())));
    }
    // The strip's whole height, and as much of its width as the screen has.
    const QRect titleStrip(placed.topLeft(), QSize(size.width(), strip));
    QVERIFY(titleStrip.top() >= available.top() && titleStrip.bottom() <= available.bottom());
    QCOMPARE((titleStrip & available).width(), std::min(size.width(), available.width()));
}

void SkinFrameTest::windowRegionCorners() {
    const QRegion one = SkinWindowRegion(QSize(326, 302), 1);
    for (const QPoint corner : {QPoint(0, 0), QPoint(325, 0), QPoint(0, 301), QPoint(325, 301)})
        QVERIFY(!one.contains(corner));
    for (const QPoint kept : {QPoint(1, 0), QPoint(0, 1), QPoint(324, 301), QPoint(325, 300)})
        QVERIFY(one.contains(kept));
    QCOMPARE(one.boundingRect(), QRect(0, 0, 326, 302));
    QCOMPARE(SkinWindowRegion(QSize(10, 10), 0), QRegion(0, 0, 10, 10));
    const QRegion three = SkinWindowRegion(QSize(10, 10), 3);
    QVERIFY(!three.contains(QPoint(2, 0)));
    QVERIFY(!three.contains(QPoint(1, 1)));
    QVERIFY(three.contains(QPoint(3, 0)));
    QVERIFY(three.contains(QPoint(2, 1)));
}

namespace {
// Driving the real program: the scenario starts from the event loop once the main window is up.
void say(const char *line) {
    std::fprintf(stderr, "driver: %s\n", line);
    std::fflush(stderr);
}

MainWindow *visibleMain() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *main = qobject_cast<MainWindow *>(widget); main && main->isVisible())
            return main;
    }
    return nullptr;
}

void clickSkinClose(MainWindow *main) {
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {},
                      main->skin->controlButtons().rects().at(1).center());
}

bool withAbout = false;

void runScenario() {
    MainWindow *main = visibleMain();
    if (!main) {
        say("no main window");
        return;
    }
    if (withAbout)
        OpenAboutWindow();
    QPointer<AboutWindow> about = findAboutWindow();
    say("clicking the close button");
    clickSkinClose(main);
    QTimer::singleShot(0, [about] {
        if (visibleMain())
            return say("main window still open");
        say("main window closed");
        if (!about)
            return;
        // All that closing the main window left for later (a deletion, an end of the program)
        // is done before the about window is looked at again.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTimer::singleShot(0, [about] {
            if (!about)
                return say("about window gone");
            say("still running");
            QTest::keyClick(about.data(), Qt::Key_Escape);
            say("about window closed");
        });
    });
}

int driveProgram(int argc, char **argv) {
    withAbout = std::strcmp(argv[2], "skin-close-with-about") == 0;
    qAddPreRoutine([] { QTimer::singleShot(0, runScenario); });
    int programArgc = 1;
    (void)argc;
    return StartProgram(programArgc, argv);
}
} // namespace

int main(int argc, char **argv) {
    if (argc > 2 && std::strcmp(argv[1], "--drive") == 0)
        return driveProgram(argc, argv);
    QApplication app(argc, argv);
    SkinFrameTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_skinframe.moc"
