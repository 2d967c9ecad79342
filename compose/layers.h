#pragma once

#include "pictures/scalablepicture.h"
#include "runtime/parallel.h"

#include <QByteArray>

class MainWindow;

// The handlers that change the photo, its preview and the slogan.
void ChangeDriver(MainWindow &window);
// What 换人 does with the chosen file's bytes: the photo and the preview both show them, as one
// step of the canvas history; the photo keeps its size and place. Bytes that do not decode leave
// both empty.
void ShowDriverPhoto(MainWindow &window, const QByteArray &bytes);
// The same with the photo decoded already, such as by DecodeDriverPhotoAhead.
void ShowDriverPhoto(MainWindow &window, const ScalablePicture &photo);
// What ShowDriverPhoto decodes of the bytes for the boxes as they are now, started on the worker
// pool, so that something else can be done meanwhile.
Pending<ScalablePicture> DecodeDriverPhotoAhead(const MainWindow &window, const QByteArray &bytes);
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
