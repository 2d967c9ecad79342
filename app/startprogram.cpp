#include "app/startprogram.h"

#include "app/catalogue.h"
#include "app/mainwindowwiring.h"
#include "app/openwith.h"
#include "app/picturestore.h"
#include "compose/defaultlayers.h"
#include "pictures/decode.h"
#include "pictures/decodeahead.h"
#include "runtime/exitroutine.h"
#include "runtime/files.h"
#include "runtime/runtime.h"
#include "ui/windowskins.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

namespace {
const QString AppIconPath = QStringLiteral(":/pictures/app_icon.png");

// The first frame's pictures decode on worker threads while this thread builds the window; the
// window's own decodes of the same bytes take the results. The driver shows in two boxes.
void prefetchFirstFrame() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    DecodeAhead({
        {ReadFileBytes(DefaultExcavatorPath), QSize()},
        {ReadFileBytes(DefaultDriverPath), QSize(), 2},
        {ReadFileBytes(MainBackgroundPath), MainBackgroundPixels(ratio)},
        {ReadFileBytes(AppIconPath), QSize()},
    });
    // Every plain skin picture: those the about window alone wears are dropped unused, which
    // costs idle cores only. The @2x twins are decoded on first use on a dense screen.
    QVector<PictureAhead> skins;
    const QDir skinFolder(QStringLiteral(":/skins"));
    for (const QString &name : skinFolder.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        if (!name.contains(QStringLiteral("@2x")))
            skins.push_back({ReadFileBytes(skinFolder.filePath(name)), QSize()});
    }
    DecodeAhead(skins);
    PrefetchDefaultCatalogue();
}
} // namespace

int StartProgram(int &argc, char **argv, const QString &photo) {
    Runtime runtime(argc, argv);
    prefetchFirstFrame();
    InitPictureStore();
    RegisterExitRoutine(ReleasePictureStore);
    // A window that cannot be made fails by allocation, which takes the fatal path. Null here
    // means the window was closed during its created event: there is no loop to run then.
    MainWindow *window = OpenMainWindow();
    if (window && !photo.isEmpty())
        OpenPhotoArgument(*window, photo);
    if (window) {
        // Set once the window is up, from the picture decoded meanwhile; it reaches every window.
        QGuiApplication::setWindowIcon(
            QIcon(QPixmap::fromImage(DecodePicture(ReadFileBytes(AppIconPath)))));
    }
    DropDecodesAhead();
    if (!window)
        return runtime.finish();
    return runtime.exec();
}
