#include "compose/layers.h"

#include "compose/dialogfolders.h"
#include "compose/dragfollower.h"
#include "pack/choiceboxex.h"
#include "pack/commondlg.h"
#include "pack/control.h"
#include "pack/editboxex.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "runtime/busycursor.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "ui/mainwindow.h"
#include "ui/mainwindowcontrols.h"

void ShowDriverPhoto(MainWindow &window, const QByteArray &bytes) {
    // A large photo takes a while to decode.
    const BusyCursor busy;
    window.driverPhoto->setPictureBytes(bytes);
    window.driverPreview->setPictureBytes(bytes);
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
    window.driverPhoto->move(DriverHome);
}

void ResetSloganPosition(MainWindow &window) {
    window.sloganLabel->move(SloganHome);
}

void BeginDriverDrag(MainWindow &window, int x, int y) {
    if (window.moveDriverCheck->isChecked())
        FollowPointer(window.driverPhoto, QPoint(x, y));
}

void BeginSloganDrag(MainWindow &window, int x, int y) {
    if (window.moveSloganCheck->isChecked())
        FollowPointer(window.sloganLabel, QPoint(x, y));
}
