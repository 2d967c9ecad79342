#include "ui/keyboardaccess.h"

#include "pack/buttonex.h"
#include "pack/choiceboxex.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "ui/aboutwindow.h"
#include "ui/mainwindow.h"

namespace {
// Chains the controls so that Tab goes from each to the next and from the last back round to
// the first (every other control of the window takes no focus); the first holds the focus when
// the window opens.
void chain(const QList<QWidget *> &order) {
    for (qsizetype k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
    order.front()->setFocus();
}
} // namespace

// Reading order: the edit boxes, the check boxes and buttons of the driver group, the canvas on
// which the photo and slogan are placed, the catalogue's refresh button and list, then the row
// of buttons along the bottom from left to right. The width box comes first: it is the one that
// always held the focus when the window opened.
QList<QWidget *> MainWindowTabOrder(const MainWindow &w) {
    return {
        w.widthEdit,          w.heightEdit,       w.sloganEdit,        w.countEdit,
        w.moveDriverCheck,    w.moveSloganCheck,  w.resetDriverButton, w.resetSloganButton,
        w.changeDriverButton, w.canvas,           w.refreshButton,     w.catalogueList,
        w.aboutButton,        w.makerSpaceButton, w.exportGifButton,   w.exportPngButton,
        w.exportJpgButton,
    };
}

// The close button at the top, then the links from the top line down.
QList<QWidget *> AboutWindowTabOrder(const AboutWindow &w) {
    return {w.closeButton, w.spaceButton, w.forumButton, w.microblogButton};
}

void ApplyMainWindowAccess(MainWindow &w) {
    // The canvas is the focus target for placing the photo and the slogan by the arrow keys.
    w.canvas->setFocusPolicy(Qt::TabFocus);
    chain(MainWindowTabOrder(w));

    w.canvas->setAccessibleName(QStringLiteral("头像预览"));
    w.catalogueList->setItemNamePattern(QStringLiteral("挖掘机 %1"));
    // Each edit box is named by the caption beside it.
    w.widthCaption->setBuddy(w.widthEdit);
    w.heightCaption->setBuddy(w.heightEdit);
    w.sloganCaption->setBuddy(w.sloganEdit);
    w.countCaption->setBuddy(w.countEdit);
}

void ApplyAboutWindowAccess(AboutWindow &w) {
    chain(AboutWindowTabOrder(w));
}
