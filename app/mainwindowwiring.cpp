#include "app/mainwindowwiring.h"

#include "app/aboutwindowwiring.h"
#include "app/catalogue.h"
#include "app/clipboardwiring.h"
#include "app/exportbuttons.h"
#include "compose/defaultlayers.h"
#include "compose/export.h"
#include "compose/history.h"
#include "compose/layers.h"
#include "compose/placing.h"
#include "pack/accessible.h"
#include "pack/buttonex.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/pictureex.h"
#include "ui/mainwindow.h"
#include "ui/makerlinks.h"

#include <QPointer>
#include <QShortcut>

#include <memory>
#include <utility>

namespace {
// Every handled event of the window, one line each; an event not listed here starts nothing.
void WireMainWindow(MainWindow &w, DefaultCatalogueAhead catalogue) {
    MainWindow *window = &w;
    QObject::connect(
        window, &MainWindow::created, window,
        [window, ahead = std::make_shared<DefaultCatalogueAhead>(std::move(catalogue))] {
            LoadDefaultCatalogue(*window, std::exchange(*ahead, {}));
        });
    QObject::connect(w.refreshButton, &ButtonEx::clicked, window,
                     [window] { RefreshCatalogue(*window); });
    QObject::connect(
        w.catalogueList, &IconboxEx::itemPressed, window,
        [window](int item, int element) { ShowSelectedExcavator(*window, item, element); });
    QObject::connect(w.changeDriverButton, &ButtonEx::clicked, window,
                     [window] { ChangeDriver(*window); });
    QObject::connect(w.widthEdit, &EditboxEx::contentChanged, window,
                     [window] { SetDriverWidth(*window); });
    QObject::connect(w.heightEdit, &EditboxEx::contentChanged, window,
                     [window] { SetDriverHeight(*window); });
    QObject::connect(w.sloganEdit, &EditboxEx::contentChanged, window,
                     [window] { SetSlogan(*window); });
    QObject::connect(w.resetDriverButton, &ButtonEx::clicked, window,
                     [window] { ResetDriverPosition(*window); });
    QObject::connect(w.resetSloganButton, &ButtonEx::clicked, window,
                     [window] { ResetSloganPosition(*window); });
    QObject::connect(w.driverPhoto, &PictureEx::leftPressed, window,
                     [window](int x, int y) { BeginDriverDrag(*window, x, y); });
    for (const ExportButton &kind : ExportButtons) {
        const QString extension = QLatin1String(kind.extension);
        const auto save = [window, extension] { ExportAvatar(*window, extension); };
        QObject::connect(w.*kind.button, &ButtonEx::clicked, window, save);
        if (kind.keys != QKeySequence::UnknownKey)
            QObject::connect(new QShortcut(kind.keys, window), &QShortcut::activated, window, save);
    }
    QObject::connect(w.aboutButton, &ButtonEx::clicked, window, [] { OpenAboutWindow(); });
    QObject::connect(w.makerSpaceButton, &ButtonEx::clicked, window,
                     [] { OpenMakerPage(MakerSpacePage()); });

    // Placing by the keyboard and the wheel.
    QObject::connect(w.canvas, &PictureEx::arrowPressed, window,
                     [window](int dx, int dy, Qt::KeyboardModifiers modifiers) {
                         MoveLayersByKey(*window, dx, dy, modifiers);
                     });
    QObject::connect(
        w.driverPhoto, &PictureEx::wheelTurned, window,
        [window](int x, int y, int angleDelta) { ScaleDriverByWheel(*window, x, y, angleDelta); });
    QObject::connect(w.driverPhoto, &PictureEx::leftDoubleClicked, window,
                     [window] { FitDriverHeight(*window); });

    // Undo and redo of the canvas, wherever an edit box does not keep the keys for its typing.
    const auto shortcut = [window](QKeySequence keys, void (*operation)(MainWindow &)) {
        QObject::connect(new QShortcut(keys, window), &QShortcut::activated, window,
                         [window, operation] { operation(*window); });
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), UndoCanvas);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), RedoCanvas);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), RedoCanvas);
    // As 换人 is pressed; the other keys people expect are the save's above and Ctrl+Q, which
    // the window takes as it takes Esc.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_O), ChangeDriver);
    WireClipboardAndDrops(w);
}
} // namespace

MainWindow *BuildMainWindow() {
    InstallAccessibleControls();
    // The default pictures and the default catalogue decode on the worker pool while this
    // thread builds the window, as do the skins' pictures, each from the moment its skin is made.
    DefaultPictures pictures = DecodeDefaultPictures();
    DefaultCatalogueAhead catalogue = DefaultCatalogueAhead::start();
    auto *window = new MainWindow;
    window->countEdit->setNumberRange(0, MaxCatalogueCount); // as RefreshCatalogue reads it
    SetDefaultLayers(*window, std::move(pictures));
    WireMainWindow(*window, std::move(catalogue));
    QPointer<MainWindow> alive(window);
    emit window->created();
    if (!alive || alive->wasClosed())
        return nullptr;
    return window;
}

MainWindow *OpenMainWindow() {
    MainWindow *window = BuildMainWindow();
    if (!window)
        return nullptr;
    window->show();
    window->activateWindow();
    return window;
}
