#include "ui/accessnames.h"

#include "pack/buttonex.h"
#include "pack/control.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "ui/mainwindow.h"

void NameMainWindowControls(MainWindow &w) {
    w.canvas->setAccessibleName(QStringLiteral("头像预览"));
    w.driverPhoto->setAccessibleName(QStringLiteral("驾驶员照片"));
    w.driverPreview->setAccessibleName(QStringLiteral("驾驶员照片预览"));
    // Two buttons with one caption: which layer each puts back.
    w.resetDriverButton->setAccessibleDescription(QStringLiteral("把驾驶员照片放回默认位置"));
    w.resetSloganButton->setAccessibleDescription(QStringLiteral("把标语放回默认位置"));
    // Read as numbers: the photo's size in pixels, as a control's size is kept.
    w.widthEdit->setNumberRange(0, MaxControlExtent);
    w.heightEdit->setNumberRange(0, MaxControlExtent);
    w.catalogueList->setItemNamePattern(QStringLiteral("挖掘机 %1"));
    w.widthCaption->setBuddy(w.widthEdit);
    w.heightCaption->setBuddy(w.heightEdit);
    w.sloganCaption->setBuddy(w.sloganEdit);
    w.countCaption->setBuddy(w.countEdit);
}
