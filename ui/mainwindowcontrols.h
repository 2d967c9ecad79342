#pragma once

#include <QPoint>
#include <QRect>

class MainWindow;

// Creates the 29 controls of the main window from its control table, each with its look.
void BuildMainWindowControls(MainWindow &window);

// The stored rectangles of the photo and the slogan, which the table places them by, and the
// homes that their reset buttons put them back to: the slogan's is its stored place, the photo's
// lies one pixel below its stored top.
inline constexpr QRect DriverPhotoRect(133, 118, 66, 65);
inline constexpr QRect SloganLabelRect(115, 193, 141, 27);
inline constexpr QPoint DriverHome = DriverPhotoRect.topLeft() + QPoint(0, 1);
inline constexpr QPoint SloganHome = SloganLabelRect.topLeft();
