#include "compose/layers.h"

#include "compose/dialogfolders.h"
#include "compose/dragfollower.h"
#include "compose/photoface.h"
#include "pack/choiceboxex.h"
#include "pack/commondlg.h"
#include "pack/editboxex.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "pictures/decode.h"
#include "runtime/files.h"
#include "ui/mainwindow.h"
#include "ui/programboxes.h"

#include <QPointer>

namespace {
// A picture too big to show, said with its size: the photo stays as it was.
bool SaidTooBig(const QByteArray &bytes) {
    const DecodeOutcome why = CheckPicture(bytes);
    if (why.problem != PictureProblem::TooBig)
        return false;
    ShowMessage(QStringLiteral("这张照片太大（%1 × %2），无法显示。")
                    .arg(why.size.width())
                    .arg(why.size.height()),
                QStringLiteral("信息："));
    return true;
}

// A drag of a layer: it follows the pointer live, then is one step from the place it had at the
// press to where it was let go.
void dragAsStep(MainWindow &window, QWidget *layer, QPoint grabbed,
                std::optional<QPoint> SceneEdit::*part) {
    QPointer<MainWindow> owner(&window);
    FollowPointer(
        layer, grabbed,
        [owner, part](QPoint to) {
            if (!owner)
                return;
            SceneEdit edit;
            edit.*part = InCanvas(to);
            owner->document.change(edit);
        },
        [owner, part](QPoint from) {
            if (!owner)
                return;
            SceneEdit before;
            before.*part = InCanvas(from);
            owner->document.record(before, owner->document.now(before));
        });
}
} // namespace

void ShowDriverPhoto(MainWindow &window, const QByteArray &bytes,
                     std::function<void(const ScalablePicture &)> shown, NoPhoto noPhoto) {
    const ScalablePicture &current = window.document.scene().photo.picture;
    if (!window.document.isLoadingPhoto() && !bytes.isEmpty() && bytes == current.bytes()) {
        if (shown)
            shown(current);
        return; // shown already: nothing to decode, nothing that could be undone
    }
    QPointer<MainWindow> owner(&window);
    window.document.loadPhoto(
        bytes, [owner, bytes, noPhoto, shown = std::move(shown)](const ScalablePicture &photo) {
            if (!owner)
                return;
            if (photo.isNull() && noPhoto == NoPhoto::KeepsWhenTooBig && SaidTooBig(bytes))
                return;
            if (!photo.isNull() && NewPhotosFramedByFace())
                return ShowFramedByFace(*owner, photo, AsStep::Yes, shown);
            owner->document.edit({.photo = photo});
            if (shown)
                shown(photo);
        });
}

void ChangeDriver(MainWindow &window) {
    if (!window.openDialog->show(&window))
        return;
    // One read for both boxes: they always show the same file. A file that cannot be read
    // leaves both empty.
    const QString path = window.openDialog->fileName();
    ShowDriverPhoto(window, ReadFileBytes(path), [path](const ScalablePicture &photo) {
        if (!photo.isNull())
            RememberFolderOf(PhotoFolderSetting, path);
    });
}

void SetDriverWidth(MainWindow &window) {
    window.document.setPhotoWidthText(window.widthEdit->text());
}

void SetDriverHeight(MainWindow &window) {
    window.document.setPhotoHeightText(window.heightEdit->text());
}

void SetSlogan(MainWindow &window) {
    window.document.setSloganText(window.sloganEdit->text());
}

void ResetDriverPosition(MainWindow &window) {
    window.document.edit({.photoAt = InCanvas(DriverHome)});
}

void ResetSloganPosition(MainWindow &window) {
    window.document.edit({.sloganAt = InCanvas(SloganHome)});
}

void BeginDriverDrag(MainWindow &window, int x, int y) {
    if (window.moveDriverCheck->isChecked())
        dragAsStep(window, window.driverPhoto, QPoint(x, y), &SceneEdit::photoAt);
}

void BeginSloganDrag(MainWindow &window, int x, int y) {
    if (window.moveSloganCheck->isChecked())
        dragAsStep(window, window.sloganLabel, QPoint(x, y), &SceneEdit::sloganAt);
}
