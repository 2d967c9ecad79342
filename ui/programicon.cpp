/*
 * Starts one decode per listed size on construction, then take() gathers the results into a single
 * icon.
 */
#include "ui/programicon.h"

#include "runtime/files.h"

#include <QPixmap>

const QList<int> &ProgramIconSizes() {
    static const QList<int> sizes{16, 24, 32, 48, 64, 128, 256};
    return sizes;
}

ProgramIconAhead::ProgramIconAhead() {
    for (const int size : ProgramIconSizes()) {
        // Both %1 marks take the size: 16 gives the folder 16x16.
        pictures.emplace_back(
            ReadFileBytes(QStringLiteral(":/icons/hicolor/%1x%1/apps/chanyingfang.png").arg(size)));
    }
}

QIcon ProgramIconAhead::take() {
    QIcon icon;
    for (PictureAhead &picture : pictures) {
        const QImage image = picture.take();
        // A null image is skipped, so the icon simply lacks that size.
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
