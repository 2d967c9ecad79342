/*
 * Starts the opening pictures decoding, then builds the window's first state from them. The work
 * is in two halves so that decoding can run while the window is being built; the second half needs
 * the window's controls and dialogs to exist already. It hands the pictures to the document as one
 * scene, shows that, then sets up the dialogs.
 */
#include "compose/defaultlayers.h"

#include "compose/dialogfolders.h"
#include "compose/dragfollower.h"
#include "compose/layers.h"
#include "compose/sceneviews.h"
#include "pack/commondlg.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "paint/scenepictures.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "ui/mainwindow.h"

// The initialisers follow the field order of DefaultPictures. The first two have the same type, so
// swapping them would still compile and would put the driver on the canvas.
DefaultPictures DecodeDefaultPictures() {
    return {Pending<ScalablePicture>(
                [] { return DecodeExcavator(ReadFileBytes(DefaultExcavatorPath)); }),
            Pending<ScalablePicture>([] { return DecodePhoto(ReadFileBytes(DefaultDriverPath)); }),
            Pending<QImage>([] { return CanvasBackdrop(); })};
}

void SetDefaultLayers(MainWindow &window, DefaultPictures pictures) {
    using Mode = PictureEx::DisplayMode;
    window.canvas->setDisplayMode(Mode::Fit);
    window.driverPhoto->setDisplayMode(Mode::Stretch);
    window.driverPreview->setDisplayMode(Mode::Stretch);
    window.document.reset(
        DefaultScene(pictures.excavator.take(), pictures.driver.take(), pictures.backdrop.take()),
        {ToText(DriverPhotoRect.width()), ToText(DriverPhotoRect.height())});
    ShowDocument(window);

    window.openDialog->setKind(CommonDlg::Kind::Open);
    // One entry, shown by its name alone: the patterns list every format the decoder reads, under
    // the names cameras, phones and other programs give such files.
    window.openDialog->setFilter(QStringLiteral("阿岚挖掘机驾驶员|*.jpg;*.png;*.gif;*.tga;*.jpeg;"
                                                "*.jpe;*.jfif;*.bmp;*.webp;*.heic;*.heif;*.avif"));
    window.saveDialog->setKind(CommonDlg::Kind::Save);
    window.saveDialog->setFilter(QStringLiteral("阿岚铲影坊|*.Gif"));
    StartInRememberedFolder(*window.openDialog, PhotoFolderSetting);
    StartInRememberedFolder(*window.saveDialog, AvatarFolderSetting);

    // The label has no press signal of its own.
    MainWindow *w = &window;
    // Hooked once for the window's life: BeginSloganDrag looks at the check box on every press, so
    // ticking it later needs no new hook.
    WatchLeftPress(window.sloganLabel, [w](QPoint at) { BeginSloganDrag(*w, at.x(), at.y()); });
}
