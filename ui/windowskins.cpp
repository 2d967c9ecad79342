#include "ui/windowskins.h"

#include "pack/windowex.h"
#include "runtime/files.h"
#include "ui/mainwindow.h"

namespace {
// State images under :/skins/ in the order normal, hot, pressed, then any further states.
Skin stateImages(const char *name, const QStringList &states) {
    QStringList paths;
    for (const QString &state : states)
        paths << QStringLiteral(":/skins/%1_%2.png").arg(QLatin1String(name), state);
    return Skin(paths, QMargins());
}

const QStringList ThreeStates = {QStringLiteral("normal"), QStringLiteral("hot"),
                                 QStringLiteral("pressed")};

ControlButtonSkin controlButton(const char *name, const QStringList &states, QSize size,
                                ControlButtonAction action) {
    return {stateImages(name, states), size, action, true};
}

// The about frame: a top bar of 36 pixels, thin sides and bottom; the side bands are wide
// enough to keep the bar's bevelled ends and lights unstretched.
WindowFrameSkin aboutFrameSkin() {
    FrameGeometry geometry;
    geometry.titleBandLeft = 125;
    geometry.titleBandTop = 8;
    geometry.frameBand = 1;
    geometry.titleStripBottom = 36;
    geometry.cornerRadius = 1;
    return WindowFrameSkin(QStringLiteral(":/skins/about_frame.png"), QMargins(40, 36, 40, 10),
                           geometry);
}
} // namespace

QSize MainBackgroundPixels(qreal ratio) {
    // Stretched into the window less the one-pixel ring the frame lines leave.
    return QSize(MainWindow::Width - 2, MainWindow::Height - 2) * ratio;
}

void ApplyMainWindowSkin(WindowEx &skin) {
    WindowExSettings s;
    s.FrameStyle = 1;
    s.OuterLineColour = QColor(255, 255, 255, 0);
    s.InnerLineColour = QColor(255, 255, 255, 140);
    s.BackgroundPicture = ReadFileBytes(MainBackgroundPath);
    s.BackgroundMode = 1;
    s.ControlButtonSkins = {
        controlButton("main_minimise", ThreeStates, {27, 22}, ControlButtonAction::Minimise),
        controlButton("main_close", ThreeStates + QStringList{QStringLiteral("disabled")}, {27, 22},
                      ControlButtonAction::Close),
    };
    s.ShowIcon = false;
    s.ShowTitle = true;
    s.ShowControlButtons = true;
    s.Resizable = false;
    s.MoveMode = 4;
    s.Layered = false;
    s.Opacity = 255;
    s.TitleColour = Qt::black;
    s.TitleText = QStringLiteral("铲影坊生成");
    s.ControlButtonFade = 1;
    skin.setSettings(s);
}

void ApplyAboutWindowSkin(WindowEx &skin) {
    WindowExSettings s;
    s.FrameStyle = 3;
    s.OuterLineColour = QColor(128, 128, 128, 150);
    s.InnerLineColour = QColor(255, 255, 255, 140);
    s.FrameSkin = aboutFrameSkin();
    s.BackgroundPicture = QByteArray(); // no background picture
    s.BackgroundMode = 0;
    // Carried but not shown: ShowControlButtons is off, the window's own close button serves.
    s.ControlButtonSkins = {
        controlButton("about_minimise", ThreeStates, {28, 20}, ControlButtonAction::Minimise),
        controlButton("about_maximise", ThreeStates, {28, 20},
                      ControlButtonAction::MaximiseRestore),
        controlButton("about_close", ThreeStates, {39, 20}, ControlButtonAction::Close),
    };
    s.ShowIcon = false;
    s.ShowTitle = true;
    s.ShowControlButtons = false;
    s.Resizable = false;
    s.MoveMode = 1;
    s.Layered = true;
    s.Opacity = 255;
    s.TitleColour = Qt::black;
    s.TitleText = QStringLiteral("  关于阿岚");
    s.ControlButtonFade = 0;
    skin.setSettings(s);
}
