#pragma once

#include "pictures/scalablepicture.h"

#include <QByteArray>

#include <functional>

class MainWindow;

// The handlers that change the photo, its preview and the slogan, through the window's document.
void ChangeDriver(MainWindow &window);
// What a door does with bytes that give no photo: 换人 leaves the photo and the preview empty, as a
// file that does not decode always has; a paste or a drop keeps the photo shown when the picture
// is too big to show, and says so with its size.
enum class NoPhoto { Empties, KeepsWhenTooBig };

// What 换人 does with the chosen file's bytes, for every door a photo comes by: decoded off the
// GUI thread, then shown in the photo and the preview as one step of the canvas history; the
// photo keeps its size and place. Of photos given one after another the latest is shown. shown,
// when given, is called with what was shown.
void ShowDriverPhoto(MainWindow &window, const QByteArray &bytes,
                     std::function<void(const ScalablePicture &)> shown = {},
                     NoPhoto noPhoto = NoPhoto::Empties);
void SetDriverWidth(MainWindow &window);
void SetDriverHeight(MainWindow &window);
void SetSlogan(MainWindow &window);
void ResetDriverPosition(MainWindow &window);
void ResetSloganPosition(MainWindow &window);
// A left press on the photo at x, y: while 选择框EX1 is checked the photo follows the pointer,
// the pressed point staying under it, until the button is released.
void BeginDriverDrag(MainWindow &window, int x, int y);
// The same for the slogan label while 选择框EX2 "调整标语位置" is checked.
void BeginSloganDrag(MainWindow &window, int x, int y);
