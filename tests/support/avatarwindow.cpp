#include "support/avatarwindow.h"

#include "pack/pictureex.h"
#include "paint/scenepictures.h"
#include "ui/mainwindow.h"

namespace support {

bool AvatarSettled(const MainWindow &window) {
    return !window.document.isLoadingPhoto() && window.canvas->isSettled() &&
           window.driverPhoto->isSettled() && window.driverPreview->isSettled();
}

void PutExcavator(MainWindow &window, const QByteArray &bytes) {
    window.document.change({.excavator = DecodeExcavator(bytes)});
}

void PutPhoto(MainWindow &window, const QByteArray &bytes) {
    window.document.change({.photo = DecodePhoto(bytes)});
}

void PlacePhoto(MainWindow &window, QPoint inWindow) {
    window.document.change({.photoAt = InCanvas(inWindow)});
}

} // namespace support
