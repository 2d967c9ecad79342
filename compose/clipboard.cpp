#include "compose/clipboard.h"

#include "compose/export.h"
#include "compose/offeredphoto.h"
#include "pack/commondlg.h"
#include "pictures/encoders.h"
#include "ui/mainwindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool CopyAvatar(MainWindow &window) {
    const QImage avatar = CaptureCanvas(window);
    const QByteArray png = EncodePicture(avatar, PictureFormat::Png);
    if (png.isEmpty())
        return false;
    auto *data = new QMimeData;
    // Chat programs and image editors take either; the PNG bytes are the export's own, so a
    // paste elsewhere gets exactly what the PNG button saves.
    data->setImageData(avatar);
    data->setData(QStringLiteral("image/png"), png);
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

bool PasteDriverPhoto(MainWindow &window) {
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return TakeOfferedPhoto(window, data, FindOfferedPhoto(data, window.openDialog->filter()));
}

bool PasteDriverPhotoInsteadOfText(MainWindow &window) {
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // Text of its own, not the text Qt makes of URLs: a picture file copied in a file manager is
    // a photo to paste, not its address.
    if (data && data->hasFormat(QStringLiteral("text/plain")) && !data->text().isEmpty())
        return false;
    return PasteDriverPhoto(window);
}
