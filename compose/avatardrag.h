#pragma once

#include <QPoint>

class MainWindow;
class QDropEvent;
class QMimeData;
class QWidget;

// The avatar dragged out of the window into other programs: pressing on the canvas where no
// drag of the photo or the slogan applies (their boxes unticked, or beside them) and moving the
// pointer drags what the PNG export would write, as image/png and as a file URL for programs
// that take files. Dropped back onto this window, it changes nothing.
void OfferAvatarDrags(MainWindow &window);

// What a drag of the avatar carries: the PNG export's bytes under image/png, and the URL of a
// file 铲影坊.png holding the same bytes. The file lies in a folder of its own for each drag,
// inside one folder private to the user (mode 0700, in the temporary folder) that is removed with
// the window: a drop target may read the file well after the drop
// (chat programs upload it later), and a later drag never changes what an earlier one named.
// Null when the capture fails; without the URL when no file could be written.
QMimeData *AvatarDragData(MainWindow &window);

// A drag of the avatar out of this window, seen by the window's own drop handling.
bool IsAvatarDragFrom(const MainWindow &window, const QDropEvent &event);
