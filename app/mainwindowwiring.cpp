/*
 * Builds the main window and binds its signals to the operations that act on it. BuildMainWindow
 * starts the decoding of the default pictures and the catalogue, makes the window while that runs,
 * puts in the default layers, connects the handlers and only then raises created, whose handler
 * loads the catalogue. The handlers hold no state of their own beyond that catalogue: each passes
 * the window to an operation, and undo and redo go to the history of the window's document.
 */
#include "app/mainwindowwiring.h"

#include "app/aboutwindowwiring.h"
#include "app/catalogue.h"
#include "app/clipboardwiring.h"
#include "app/exportbuttons.h"
#include "compose/defaultlayers.h"
#include "compose/export.h"
#include "compose/layers.h"
#include "compose/photoframing.h"
#include "compose/placing.h"
#include "pack/accessible.h"
#include "pack/buttonex.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/pictureex.h"
#include "ui/mainwindow.h"
#include "ui/makerlinks.h"

#include <QApplication>
#include <QPointer>
#include <QShortcut>

#include <memory>
#include <utility>

namespace {
// Every handled event of the window, one line each; an event not listed here starts nothing.
void WireMainWindow(MainWindow &w, DefaultCatalogueAhead catalogue) {
    // The lambdas below copy this pointer. Their connections name the window as context, so they
    // end with it and no handler runs on a window that is gone.
    MainWindow *window = &w;
    // The catalogue can be used once: exchange moves it out and leaves an empty one, which a
    // second created would pass on. The shared pointer lets the lambda, which is const when
    // called, still change what it holds.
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
    // Button and key connect to copies of the same save, so they cannot drift apart. The extension
    // is captured by value because it ends with each turn of the loop. Of the three entries only
    // .png names keys; an entry with UnknownKey gets no shortcut.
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

    // Placing by the keyboard and the wheel; with Ctrl, framing the photo.
    QObject::connect(w.canvas, &PictureEx::arrowPressed, window,
                     [window](int dx, int dy, Qt::KeyboardModifiers modifiers) {
                         if (modifiers & Qt::ControlModifier)
                             PanFramingByKey(*window, dx, dy, modifiers);
                         else
                             MoveLayersByKey(*window, dx, dy, modifiers);
                     });
    QObject::connect(w.driverPhoto, &PictureEx::wheelTurned, window,
                     [window](int x, int y, int angleDelta, Qt::KeyboardModifiers modifiers) {
                         // The wheel follows the same split as the arrow keys: plain, it scales
                         // the driver; with Ctrl, it zooms the picture within its frame. Both get
                         // the pointer's position.
                         if (modifiers & Qt::ControlModifier)
                             ZoomFramingByWheel(*window, x, y, angleDelta);
                         else
                             ScaleDriverByWheel(*window, x, y, angleDelta);
                     });
    QObject::connect(w.driverPhoto, &PictureEx::gripPressed, window,
                     [window](int x, int y, Qt::MouseButton button) {
                         BeginFramingDrag(*window, x, y, button);
                     });
    // Each key counts as one notch, up or down. Ctrl+= is bound as well because on many keyboards
    // "+" is Shift and "=", and zooming in should not need Shift.
    for (const auto &[keys, notches] : {std::pair{QKeySequence(QKeySequence::ZoomIn), 1},
                                        std::pair{QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
                                        std::pair{QKeySequence(QKeySequence::ZoomOut), -1}}) {
        auto *zoomKey = new QShortcut(keys, w.canvas);
        // Only while the canvas itself has the focus. The default context would take these keys in
        // the whole window, edit boxes included.
        zoomKey->setContext(Qt::WidgetShortcut);
        QObject::connect(zoomKey, &QShortcut::activated, window,
                         [window, notches = notches] { ZoomFramingByKey(*window, notches); });
    }
    QObject::connect(w.driverPhoto, &PictureEx::leftDoubleClicked, window,
                     [window] { FitDriverHeight(*window); });

    // Undo and redo of the canvas, wherever an edit box does not keep the keys for its typing.
    CanvasHistory *history = &w.document.history();
    // The history is the receiver, so the stack's own undo and redo run on it directly. Redo is
    // bound twice, to Ctrl+Shift+Z and to Ctrl+Y.
    const auto shortcut = [window, history](QKeySequence keys, void (QUndoStack::*operation)()) {
        QObject::connect(new QShortcut(keys, window), &QShortcut::activated, history, operation);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &QUndoStack::undo);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &QUndoStack::redo);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &QUndoStack::redo);
    // A run of arrow keys ends when the keyboard focus moves.
    QObject::connect(qApp, &QApplication::focusChanged, history, &CanvasHistory::endRun);
    // As 换人 is pressed; the other keys people expect are the save's above and Ctrl+Q, which
    // the window takes as it takes Esc.
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), window),
                     &QShortcut::activated, window, [window] { ChangeDriver(*window); });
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
    // Comes before the wiring, so that no handler bound by WireMainWindow runs while the defaults
    // are being set.
    SetDefaultLayers(*window, std::move(pictures));
    WireMainWindow(*window, std::move(catalogue));
    // Handlers of created run inside the emit and may close the window or even delete it. The
    // QPointer turns null on deletion, and it has to be tested before wasClosed is asked; a window
    // closed but not yet deleted is caught by the second test.
    QPointer<MainWindow> alive(window);
    emit window->created();
    if (!alive || alive->wasClosed())
        return nullptr;
    return window;
}

MainWindow *OpenMainWindow() {
    MainWindow *window = BuildMainWindow();
    // Must come before show: the window may have been closed, or be gone, by the time
    // BuildMainWindow returns.
    if (!window)
        return nullptr;
    window->show();
    window->activateWindow();
    return window;
}
