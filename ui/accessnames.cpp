#include "ui/accessnames.h"

#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "ui/mainwindow.h"

void NameMainWindowControls(MainWindow &w) {
    w.canvas->setAccessibleName(QStringLiteral("头像预览"));
    w.catalogueList->setItemNamePattern(QStringLiteral("挖掘机 %1"));
    w.widthCaption->setBuddy(w.widthEdit);
    w.heightCaption->setBuddy(w.heightEdit);
    w.sloganCaption->setBuddy(w.sloganEdit);
    w.countCaption->setBuddy(w.countEdit);
}
