#include "compose/layers.h"

#include "compose/dialogfolders.h"
#include "compose/dragfollower.h"
#include "compose/movestep.h"
#include "compose/picturestep.h"
#include "pack/choiceboxex.h"
#include "pack/commondlg.h"
#include "pack/control.h"
#include "pack/editboxex.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "ui/mainwindow.h"
#include "ui/mainwindowcontrols.h"

#include <QPointer>

namespace {
// A drag of a layer: one step from the place it had at the press to where it was let go.
void dragAsStep(MainWindow &window, QWidget *layer, QPoint grabbed) {
    QPointer<MainWindow> owner(&window);
    FollowPointer(layer, grabbed, [owner, layer](QPoint from) {
        if (owner)
            PushMove(*owner, {{layer, from, layer->pos()}});
    });
}
} // namespace

void ShowDriverPhoto(MainWindow &window, const QByteArray &bytes) {
    SetPicturesAsStep(window, {window.driverPhoto, window.driverPreview}, bytes);
}

void ShowDriverPhoto(MainWindow &window, const ScalablePicture &photo) {
    SetPicturesAsStep(window, {window.driverPhoto, window.driverPreview}, photo);
}

Pending<ScalablePicture> DecodeDriverPhotoAhead(const MainWindow &window, const QByteArray &bytes) {
    const QSize largest = LargestShownSize({window.driverPhoto, window.driverPreview});
    return Pending<ScalablePicture>(
        [bytes, largest] { return ScalablePicture::decodeFor(bytes, largest); });
}

void ChangeDriver(MainWindow &window) {
    if (!window.openDialog->show(&window))
        return;
    // One read for both boxes: they always show the same file. A file that cannot be read
    // leaves both empty.
    const QString path = window.openDialog->fileName();
    ShowDriverPhoto(window, ReadFileBytes(path));
    if (!window.driverPhoto->picture().isNull())
        RememberFolderOf(PhotoFolderSetting, path);
}

void SetDriverWidth(MainWindow &window) {
    SetControlWidth(window.driverPhoto, ToInteger(window.widthEdit->text()));
}

void SetDriverHeight(MainWindow &window) {
    SetControlHeight(window.driverPhoto, ToInteger(window.heightEdit->text()));
}

void SetSlogan(MainWindow &window) {
    window.sloganLabel->setText(window.sloganEdit->text());
}

void ResetDriverPosition(MainWindow &window) {
    QWidget *photo = window.driverPhoto;
    PushMove(window, {{photo, photo->pos(), DriverHome}});
}

void ResetSloganPosition(MainWindow &window) {
    QWidget *slogan = window.sloganLabel;
    PushMove(window, {{slogan, slogan->pos(), SloganHome}});
}

void BeginDriverDrag(MainWindow &window, int x, int y) {
    if (window.moveDriverCheck->isChecked())
        dragAsStep(window, window.driverPhoto, QPoint(x, y));
}

void BeginSloganDrag(MainWindow &window, int x, int y) {
    if (window.moveSloganCheck->isChecked())
        dragAsStep(window, window.sloganLabel, QPoint(x, y));
}
