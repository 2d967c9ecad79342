/*
 * Turns the answer of the document's face search into a framing of the photo. Both searches hand
 * findPhotoFace a callback that reads the photo box from the scene when it runs, so the framing
 * fits the box as it is then, not as it was when asked. The two settings functions only keep a
 * preference, which the framing functions here do not consult.
 */
#include "compose/photoface.h"

#include "faces/faceframing.h"
#include "ui/mainwindow.h"
#include "ui/programboxes.h"

#include <QPointer>
#include <QSettings>

#include <utility>

namespace {
const QString FramedByFaceSetting = QStringLiteral("canvas/newPhotosFramedByFace");
}

void FrameTheFace(MainWindow &window) {
    if (window.document.scene().photo.picture.isNull())
        return;
    // The window may be gone before the answer comes; the guarded pointer then reads as null and
    // the callback does nothing.
    QPointer<MainWindow> owner(&window);
    window.document.findPhotoFace([owner](const QRect &face) {
        if (!owner)
            return;
        if (face.isNull())
            return ShowMessage(QStringLiteral("照片里没有找到脸部。"), QStringLiteral("信息："));
        const AvatarScene::Photo &photo = owner->document.scene().photo;
        owner->document.edit(
            {.photoFraming = FaceFraming(face, photo.picture.naturalSize(), photo.rect.size())});
    });
}

void ShowFramedByFace(MainWindow &window, const ScalablePicture &photo, AsStep step,
                      std::function<void(const ScalablePicture &)> shown) {
    QPointer<MainWindow> owner(&window);
    window.document.findPhotoFace(photo, [owner, photo, step,
                                          shown = std::move(shown)](const QRect &face) {
        // While another photo is loading, this answer is dropped, so it cannot cover the later
        // choice; shown is not called then either.
        if (!owner || owner->document.isLoadingPhoto())
            return;
        const QSize box = owner->document.scene().photo.rect.size();
        const SceneEdit framed{
            .photo = photo,
            .photoFraming = face.isNull() ? QRect() : FaceFraming(face, photo.naturalSize(), box)};
        if (step == AsStep::Yes)
            owner->document.edit(framed);
        else
            owner->document.change(framed);
        if (shown)
            shown(photo);
    });
}

bool NewPhotosFramedByFace() {
    return QSettings().value(FramedByFaceSetting, false).toBool();
}

void SetNewPhotosFramedByFace(bool on) {
    QSettings().setValue(FramedByFaceSetting, on);
}
