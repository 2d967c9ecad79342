#pragma once

#include "paint/avatarscene.h"
#include "pictures/picturelevels.h"
#include "render/avatarrequest.h"
#include "render/fileidentity.h"

#include <QImage>
#include <QString>

// Avatars drawn without any window: each request becomes a fresh scene, made as the window makes
// its scene (the excavator as the list shows catalogue picture N, the photo as 换人 shows a
// file, the size read as the boxes read what is typed, the places as a drag leaves them, the
// slogan as typed), painted by the one painting of a scene and written through the same encoders
// and safe write as the window's save buttons. So an avatar equals the one the window saves in
// that state. Decodes are kept for the requests after: a group's lines mostly share their
// excavator, often their photo. Safe to use on several threads at once.
class AvatarRenderer {
public:
    // Needs the toolkit (fonts) and is made on its thread.
    AvatarRenderer();
    AvatarRenderer(const AvatarRenderer &) = delete;
    AvatarRenderer &operator=(const AvatarRenderer &) = delete;

    // Writes the avatar the request asks for; empty when it was written, otherwise why not, and
    // then nothing was written. Its paths must be absolute and RequestProblem must have passed it.
    QString render(const AvatarRequest &request) const;

    // The avatar the request asks for, painted as the export paints it, ready for WriteAvatar; or
    // why it cannot be drawn (problem, the canvas then null). The same conditions as render.
    struct Capture {
        QImage canvas;
        QString problem;
    };
    Capture capture(const AvatarRequest &request) const;
    // The files that drawing the request may read: those it names.
    QList<FileIdentity> filesRead(const AvatarRequest &request) const;

    // The scene the request asks for, or why it cannot be made (problem).
    struct Scene {
        AvatarScene scene;
        QString problem;
    };
    Scene scene(const AvatarRequest &request) const;

private:
    AvatarScene defaults;
    mutable PictureLevels decodes;
};
