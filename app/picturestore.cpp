/*
 * Keeps the catalogue's elements and its picture group on the heap behind two file-local pointers,
 * so their lifetime runs from the init call to the release call and not to static destruction.
 */
#include "app/picturestore.h"

#include <QLoggingCategory>

// The warning threshold keeps the info line in ReleasePictureStore silent unless logging rules
// enable this category.
Q_LOGGING_CATEGORY(lcLifecycle, "chanyingfang.lifecycle", QtWarningMsg)

namespace {
CatalogueElements *images = nullptr;
GroupphotoEx *bitmaps = nullptr;
} // namespace

CatalogueElements &ExcavatorImages() {
    Q_ASSERT(images);
    return *images;
}

GroupphotoEx &ExcavatorBitmaps() {
    Q_ASSERT(bitmaps);
    return *bitmaps;
}

void InitPictureStore() {
    images = new CatalogueElements;
    bitmaps = new GroupphotoEx;
    PictureGroupInit(*bitmaps);
}

void ReleasePictureStore() {
    // Both pointers are nulled below, so a repeated call, or one before InitPictureStore, ends
    // here.
    if (!images || !bitmaps)
        return;
    qCInfo(lcLifecycle, "releasing the picture store: %d elements, %d pictures", images->count(),
           int(bitmaps->pictures.size()));
    images->clear();
    delete images;
    images = nullptr;
    // Pairs with PictureGroupInit and needs the group still allocated, so it comes before the
    // delete.
    PictureGroupDestroy(*bitmaps);
    delete bitmaps;
    bitmaps = nullptr;
}
