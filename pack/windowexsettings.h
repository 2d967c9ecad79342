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

// One control button of the window skin: state images normal, hot, pressed, disabled.
struct ControlButtonSkin {
    Skin images;
    QSize size; // kept even when the artwork is missing, so the layout does not move
    ControlButtonAction action = ControlButtonAction::Close;
    bool enabled = true;
};

// The stored settings of a window skin unit. They are given once, before the window is first
// shown, and never change afterwards.
struct WindowExSettings {
    int FrameStyle = 1; // 0 rounded double line, 1 square double line, 2 no lines, 3 frame picture
    QColor OuterLineColour = QColor(128, 128, 128, 150);
    QColor InnerLineColour = QColor(255, 255, 255, 140);
    WindowFrameSkin FrameSkin;    // style 3 only: picture and geometry
    QByteArray BackgroundPicture; // styles 0 to 2; bytes that are no picture draw nothing
    int BackgroundMode = 1;       // 1 stretched into the inner rectangle, else natural size
    QVector<ControlButtonSkin> ControlButtonSkins; // left to right
    bool ShowIcon = false;
    bool ShowTitle = true;
    bool ShowControlButtons = true;
    bool Resizable = false;
    int MoveMode = 4; // 0 never, 1 title, 2 title and frame band, 3 title and client, 4 all
    bool Layered = false;
    int Opacity = 255;
    std::optional<QFont> TitleFont; // empty: the pack's default font
    QColor TitleColour = Qt::black;
    QPixmap TitleIcon;
    QString TitleText;
    int ControlButtonFade = 0; // 1: a control button fades into its new state
};
