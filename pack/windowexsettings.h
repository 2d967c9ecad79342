#pragma once

#include "pack/frameskin.h"
#include "pack/skin.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

#include <optional>

enum class ControlButtonAction { Minimise, MaximiseRestore, Close };

// How the frame is drawn. The numbers are those the settings are stored with.
enum class FrameStyle {
    RoundedLines = 0, // double line with rounded corners
    SquareLines = 1,  // double line with square corners
    NoLines = 2,
    Picture = 3, // the frame skin's picture and geometry
};

// How the background picture is laid (frame styles with lines or none).
enum class BackgroundMode {
    NaturalSize = 0, // at its own size from the inner rectangle's corner, cut at its edges
    Stretched = 1,   // stretched into the inner rectangle
};

// Which zones of the window a left press moves it by.
enum class MoveMode {
    Never = 0,
    Title = 1,
    TitleAndFrameBand = 2,
    TitleAndClient = 3,
    Anywhere = 4, // title, frame band and client area
};

// How a control button shows a change of its state.
enum class ControlButtonFade {
    Instant = 0,
    Fade = 1, // the new state's image fades in over the old one
};

// One control button of the window skin: state images normal, hot, pressed, disabled.
struct ControlButtonSkin {
    Skin images;
    QSize size; // kept even when the artwork is missing, so the layout does not move
    ControlButtonAction action = ControlButtonAction::Close;
    bool enabled = true;
};

// The stored settings of a window skin unit. They are given once, before the window is first
// shown, and never change afterwards. (A setting and its kind share a name: the kinds are named
// from the global scope here.)
struct WindowExSettings {
    ::FrameStyle FrameStyle = ::FrameStyle::SquareLines;
    QColor OuterLineColour = QColor(128, 128, 128, 150);
    QColor InnerLineColour = QColor(255, 255, 255, 140);
    WindowFrameSkin FrameSkin;    // FrameStyle::Picture only
    QByteArray BackgroundPicture; // the other styles; bytes that are no picture draw nothing
    ::BackgroundMode BackgroundMode = ::BackgroundMode::Stretched;
    QVector<ControlButtonSkin> ControlButtonSkins; // left to right
    bool ShowIcon = false;
    bool ShowTitle = true;
    bool ShowControlButtons = true;
    bool Resizable = false;
    ::MoveMode MoveMode = ::MoveMode::Anywhere;
    bool Layered = false;
    int Opacity = 255;
    std::optional<QFont> TitleFont; // empty: the pack's default font
    QColor TitleColour = Qt::black;
    QPixmap TitleIcon;
    QString TitleText;
    ::ControlButtonFade ControlButtonFade = ::ControlButtonFade::Instant;
};
