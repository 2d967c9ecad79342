#include "app/clipboardwiring.h"

#include "app/exportbuttons.h"
#include "compose/avatardrag.h"
#include "compose/clipboard.h"
#include "compose/export.h"
#include "compose/photodrops.h"
#include "compose/photoface.h"
#include "compose/photoframing.h"
#include "pack/buttonex.h"
#include "pack/editboxex.h"
#include "pack/labelex.h"
#include "pack/menuex.h"
#include "pack/pictureex.h"
#include "ui/mainwindow.h"
#include "ui/programboxes.h"

#include <QAction>
#include <QKeyEvent>

namespace {
// The edit boxes' side of the two shortcuts. A box takes Ctrl+C and Ctrl+V for itself (the
// window's shortcuts never see them); it gives them up here when it has nothing to do with them.
class EditboxKeys : public QObject {
public:
    explicit EditboxKeys(MainWindow &window) : QObject(&window), window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy)) {
            const auto *edit = qobject_cast<EditboxEx *>(watched);
            return edit && !edit->hasSelectedText() && CopyAvatar(window);
        }
        if (key->matches(QKeySequence::Paste))
            return PasteDriverPhotoInsteadOfText(window);
        return false;
    }

private:
    MainWindow &window;
};

QAction *windowAction(MainWindow &window, const QString &text, const QKeySequence &keys) {
    auto *action = new QAction(text, &window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    window.addAction(action);
    return action;
}

QAction *windowAction(MainWindow &window, const QString &text, QKeySequence::StandardKey keys) {
    QAction *action = windowAction(window, text, QKeySequence());
    action->setShortcuts(keys);
    return action;
}

// The menu's entries that stay with the window: their keys work without the menu.
struct CanvasActions {
    QAction *copy, *paste, *frameFace, *wholePhoto, *framedByFace;
};

// Made for each right-click and gone once closed: no hidden window stays behind.
void showCanvasMenu(MainWindow &window, const CanvasActions &actions, QPoint at) {
    QMenu *menu = MakePopupMenu(&window);
    menu->addAction(actions.copy);
    menu->addAction(actions.paste);
    menu->addSeparator();
    menu->addAction(actions.frameFace);
    menu->addAction(actions.wholePhoto);
    actions.framedByFace->setChecked(NewPhotosFramedByFace());
    menu->addAction(actions.framedByFace);
    menu->addSeparator();
    MainWindow *w = &window;
    for (const ExportButton &kind : ExportButtons) {
        const QString extension = QLatin1String(kind.extension);
        // The button's own caption: the entry does what the button does, keys included.
        QAction *entry = menu->addAction((window.*kind.button)->text(),
                                         [w, extension] { ExportAvatar(*w, extension); });
        entry->setShortcuts(kind.keys);
        entry->setShortcutVisibleInContextMenu(true);
    }
    menu->popup(at);
}
} // namespace

void WireClipboardAndDrops(MainWindow &window) {
    MainWindow *w = &window;
    QAction *copy = windowAction(window, QStringLiteral("复制头像"), QKeySequence::Copy);
    QObject::connect(copy, &QAction::triggered, w, [w] { CopyAvatar(*w); });
    QAction *paste = windowAction(window, QStringLiteral("粘贴驾驶员照片"), QKeySequence::Paste);
    QObject::connect(paste, &QAction::triggered, w, [w] { PasteDriverPhoto(*w); });
    QAction *frameFace = windowAction(window, QStringLiteral("框住脸部"), Qt::CTRL | Qt::Key_F);
    QObject::connect(frameFace, &QAction::triggered, w, [w] { FrameTheFace(*w); });
    QAction *wholePhoto =
        windowAction(window, QStringLiteral("显示整张照片"), Qt::CTRL | Qt::Key_0);
    QObject::connect(wholePhoto, &QAction::triggered, w, [w] { ShowWholePhoto(*w); });
    auto *framedByFace = new QAction(QStringLiteral("新照片按脸部取景"), &window);
    framedByFace->setCheckable(true);
    QObject::connect(framedByFace, &QAction::toggled, w,
                     [](bool on) { SetNewPhotosFramedByFace(on); });
    const CanvasActions actions{copy, paste, frameFace, wholePhoto, framedByFace};

    auto *keys = new EditboxKeys(window);
    for (EditboxEx *edit : window.findChildren<EditboxEx *>())
        edit->installEventFilter(keys);

    // On what the avatar is made of; the right button still neither moves nor changes anything.
    for (QWidget *layer :
         {static_cast<QWidget *>(window.canvas), static_cast<QWidget *>(window.driverPhoto),
          static_cast<QWidget *>(window.sloganLabel)}) {
        layer->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(layer, &QWidget::customContextMenuRequested, w,
                         [w, actions, layer](QPoint at) {
                             showCanvasMenu(*w, actions, layer->mapToGlobal(at));
                         });
    }

    AcceptPhotoDrops(window);
    OfferAvatarDrags(window);
}
