#pragma once

#include "app/avatarrequest.h"
#include "app/decodedpictures.h"
#include "pictures/scalablepicture.h"
#include "runtime/parallel.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

class MainWindow;

// Avatars drawn without a window on any screen. The main window is built as the program builds
// it, put into each asked state the way its handlers put it there (the photo as 换人 shows a file,
// the size typed into its boxes, the places as a drag leaves them, the slogan typed into its box,
// the excavator pressed in the list) and exported through the same capture, encoders and safe
// write as its save buttons. So an avatar equals the one the window saves in that state. One
// window serves every avatar; each starts from what a freshly built window shows.
class AvatarRenderer {
public:
    // Needs the toolkit on the offscreen platform and the picture store.
    AvatarRenderer();
    ~AvatarRenderer();
    AvatarRenderer(const AvatarRenderer &) = delete;
    AvatarRenderer &operator=(const AvatarRenderer &) = delete;

    // False when the window could not be built.
    bool isReady() const { return window != nullptr; }

    // Writes the avatar the request asks for; empty when it was written, otherwise why not, and
    // then nothing was written. Its paths must be absolute and RequestProblem must have passed it.
    QString render(const AvatarRequest &request);

    // The canvas the request asks for, captured as the export captures it, ready for WriteAvatar;
    // or why it cannot be drawn (problem, the canvas then null). The same conditions as render.
    struct Capture {
        QImage canvas;
        QString problem;
    };
    Capture capture(const AvatarRequest &request);
    // Whether drawing the request may read the file at path: a file it names, or any file at all
    // when the catalogue must be loaded again for it.
    bool mayRead(const AvatarRequest &request, const QString &path) const;

private:
    // What the built window shows, to go back to between avatars.
    struct Defaults {
        QByteArray canvas, photo;
        QSize canvasLargest, photoLargest; // what the boxes' pictures are decoded for
        QString width, height, sloganText, sloganLabel;
        QPoint photoAt, sloganAt;
    };

    // The bytes the canvas and the photo are to show, read before anything changes.
    struct Pictures {
        QByteArray canvas, photo;
        int excavator = 0; // the catalogue number the canvas shows, or 0
    };
    QString readPictures(const AvatarRequest &request, Pictures &pictures);
    QString showCanvas(const AvatarRequest &request, const Pictures &pictures);
    void showPhoto(const ScalablePicture &photo);
    // Types the size, empty texts as the built window has them.
    void setPhotoSize(const QString &width, const QString &height);
    void setSlogan(const AvatarRequest &request);

    MainWindow *window = nullptr;
    Defaults defaults;
    DecodedPictures decoded;
};
