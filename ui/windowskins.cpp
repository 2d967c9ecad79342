#include "ui/windowskins.h"

#include "pack/windowex.h"
#include "paint/avatarlayout.h"
#include "runtime/files.h"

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
    return WindowFrameSkin(QStringLiteral(":/skins/about_frame.png"), QMargins(40, 36, 40, 10),
                           {.titleBandLeft = 125,
                            .titleBandTop = 8,
                            .frameBand = 1,
                            .titleStripBottom = 36,
                            .cornerRadius = 1});
}
} // namespace

QSize MainBackgroundPixels(qreal ratio) {
    // Stretched into the window less the ring the outer frame line leaves.
    return StretchedBackgroundPixels(MainWindowSize, ratio);
}

// Each unit's settings in the order the unit stores them, every one stated.
void ApplyMainWindowSkin(WindowEx &skin) {
    skin.setSettings({
        .FrameStyle = FrameStyle::SquareLines,
        .OuterLineColour = QColor(255, 255, 255, 0), // no outer line shows
        .InnerLineColour = QColor(255, 255, 255, 140),
        .FrameSkin = {},
        .BackgroundPicture = ReadFileBytes(MainBackgroundPath),
        .BackgroundMode = BackgroundMode::Stretched,
        .ControlButtonSkins =
            {
                controlButton("main_minimise", ThreeStates, {27, 22},
                              ControlButtonAction::Minimise),
                controlButton("main_close", ThreeStates + QStringList{QStringLiteral("disabled")},
                              {27, 22}, ControlButtonAction::Close),
            },
        .ShowIcon = false,
        .ShowTitle = true,
        .ShowControlButtons = true,
        .Resizable = false,
        .MoveMode = MoveMode::Anywhere,
        .Layered = false,
        .Opacity = 255,
        .TitleFont = std::nullopt,
        .TitleColour = Qt::black,
        .TitleIcon = {},
        .TitleText = QStringLiteral("铲影坊生成"),
        .ControlButtonFade = ControlButtonFade::Fade,
    });
}

void ApplyAboutWindowSkin(WindowEx &skin) {
    skin.setSettings({
        .FrameStyle = FrameStyle::Picture,
        .OuterLineColour = QColor(128, 128, 128, 150), // the lines are not drawn with a picture
        .InnerLineColour = QColor(255, 255, 255, 140),
        .FrameSkin = aboutFrameSkin(),
        .BackgroundPicture = {}, // no background picture
        .BackgroundMode = BackgroundMode::NaturalSize,
        // Carried but not shown: ShowControlButtons is off, the window's own close button serves.
        .ControlButtonSkins =
            {
                controlButton("about_minimise", ThreeStates, {28, 20},
                              ControlButtonAction::Minimise),
                controlButton("about_maximise", ThreeStates, {28, 20},
                              ControlButtonAction::MaximiseRestore),
                controlButton("about_close", ThreeStates, {39, 20}, ControlButtonAction::Close),
            },
        .ShowIcon = false,
        .ShowTitle = true,
        .ShowControlButtons = false,
        .Resizable = false,
        .MoveMode = MoveMode::Title,
        .Layered = true,
        .Opacity = 255,
        .TitleFont = std::nullopt,
        .TitleColour = Qt::black,
        .TitleIcon = {},
        .TitleText = QStringLiteral("  关于阿岚"),
        .ControlButtonFade = ControlButtonFade::Instant,
    });
}
