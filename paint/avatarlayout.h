#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Where the avatar's parts lie in the main window, which composes it: the window's control table
// places the canvas, the photo and the slogan by these, and an avatar drawn without a window
// takes the same places. Window coordinates.
inline constexpr QSize MainWindowSize(702, 347);
inline constexpr QRect CanvasRect(16, 40, 260, 260);
// The stored rectangles of the photo and the slogan, and the homes that their reset buttons put
// them back to: the slogan's is its stored place, the photo's lies one pixel below its stored
// top.
inline constexpr QRect DriverPhotoRect(133, 118, 66, 65);
inline constexpr QRect SloganLabelRect(115, 193, 141, 27);
inline constexpr QPoint DriverHome = DriverPhotoRect.topLeft() + QPoint(0, 1);
inline constexpr QPoint SloganHome = SloganLabelRect.topLeft();
// The slogan a fresh window shows: the label's own text, which differs from the edit box's
// "Lk丶阿岚" by its three leading blanks until the box is changed.
inline constexpr char DefaultSlogan[] = "   Lk丶阿岚";
// The photo's second, fixed-size copy in the driver group.
inline constexpr QSize DriverPreviewSize(65, 65);

// Window coordinates as canvas coordinates, and back.
constexpr QPoint InCanvas(QPoint inWindow) {
    return inWindow - CanvasRect.topLeft();
}
constexpr QPoint InWindow(QPoint inCanvas) {
    return inCanvas + CanvasRect.topLeft();
}

// The pictures the window starts with, compiled in.
inline const QString DefaultExcavatorPath = QStringLiteral(":/pictures/default_excavator.jpg");
inline const QString DefaultDriverPath = QStringLiteral(":/pictures/default_driver.jpg");
// The main window's background, stretched by its skin into the window less the one-pixel ring
// that its frame lines leave: it lies behind the canvas where the excavator does not cover it.
inline const QString MainBackgroundPath = QStringLiteral(":/skins/main_background.jpg");
inline constexpr QRect MainBackgroundRect(QPoint(1, 1), MainWindowSize - QSize(2, 2));
