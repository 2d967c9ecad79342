#include "app/catalogue.h"

#include "app/picturestore.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/pictureex.h"
#include "paint/scenepictures.h"
#include "pictures/decode.h"
#include "pictures/fit.h"
#include "pictures/reduceddecode.h"
#include "runtime/busycursor.h"
#include "runtime/files.h"
#include "runtime/parallel.h"
#include "runtime/rundirectory.h"
#include "runtime/text.h"
#include "ui/mainwindow.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace {
constexpr int DefaultCatalogueCount = 12;
constexpr int IconSize = 99;
const QRect PictureElementRect(2, 2, IconSize, IconSize);

// Reads one file and, when it is kept as read, decodes its icon; on a worker thread.
CatalogueFile readFile(const QString &path) {
    CatalogueFile file;
    file.element.bytes = ReadFileBytes(path);
    const QByteArray &bytes = file.element.bytes;
    if (bytes.size() > KeptCatalogueBytes) {
        file.fitted = false;
    } else if (!bytes.isEmpty()) {
        const QSize icon(IconSize, IconSize);
        file.icon = PictureGroupShape(DecodePicture(bytes, icon), icon);
    }
    return file;
}

// A large file decoded once and kept at the size the canvas draws it, with its icon made from
// the same decode; then its bytes go. Its icon, a third of the canvas's size, is made from the
// canvas's picture, as sharp and a fraction of the cost of a second scaling of the decode; a
// picture decoded whole makes its icon from the whole, as a file kept as read does. On a worker
// thread.
void fitToCanvas(CatalogueFile &file) {
    if (file.fitted)
        return;
    file.fitted = true;
    const FittedExcavator fitted = FitExcavatorToCanvas(std::exchange(file.element.bytes, {}));
    if (fitted.decoded.isNull())
        return; // nothing the canvas could show, and no bytes kept to show it
    file.element.picture = fitted.fitted;
    file.element.naturalSize = fitted.natural;
    // A picture so long and thin that the canvas shows it narrower than the icon: from the
    // decode, which was not reduced below the icon.
    const bool fromCanvas = fitted.decoded.size() != fitted.natural &&
                            fitted.fitted.width() >= IconSize && fitted.fitted.height() >= IconSize;
    file.icon =
        PictureGroupShape(fromCanvas ? fitted.fitted : fitted.decoded, QSize(IconSize, IconSize));
}

// Entries 1 .. files.size(), after those already listed.
void addCatalogueEntries(MainWindow &window, QVector<CatalogueFile> files) {
    IconboxEx &list = *window.catalogueList;
    CatalogueElements &images = ExcavatorImages();
    GroupphotoEx &bitmaps = ExcavatorBitmaps();
    for (CatalogueFile &file : files) {
        IconListInsertItem(list);
        images.append(std::move(file.element));
    }
    for (int j = 0; j < files.size(); ++j) {
        // The handle is asked for by the index the group returned: after a picture that did
        // not decode, the group holds fewer pictures than the list holds items.
        const int k = PictureGroupLoadPicture(bitmaps, std::exchange(files[j].icon, {}), j + 1);
        IconListSetIcon(list, j + 1, 1, bitmaps, PictureGroupGetHandle(bitmaps, k));
    }
}
} // namespace

DefaultCatalogueAhead DefaultCatalogueAhead::start() {
    DefaultCatalogueAhead ahead;
    for (int i = 1; i <= DefaultCatalogueCount; ++i)
        ahead.files.push_back(
            Pending<CatalogueFile>([path = CataloguePath(i)] { return readFile(path); }));
    return ahead;
}

QVector<CatalogueFile> DefaultCatalogueAhead::take() {
    QVector<CatalogueFile> taken;
    for (Pending<CatalogueFile> &file : files)
        taken.push_back(file.take());
    files.clear();
    return taken;
}

void LoadDefaultCatalogue(MainWindow &window, DefaultCatalogueAhead ahead) {
    const BusyCursor busy;
    IconboxEx &list = *window.catalogueList;
    IconListInsertElement(list, IconboxEx::PictureElement, PictureElementRect);
    PictureGroupCreate(ExcavatorBitmaps(), IconSize, IconSize);
    QVector<CatalogueFile> files = ahead.take();
    if (files.isEmpty())
        files = DefaultCatalogueAhead::start().take();
    // Large default files, if someone put photos there, are fitted now that the canvas exists.
    QVector<CatalogueFile *> large;
    for (CatalogueFile &file : files) {
        if (!file.fitted)
            large.push_back(&file);
    }
    CatalogueFile *const *toFit = large.constData();
    RunInParallel(
        int(large.size()), [&](int j) { fitToCanvas(*toFit[j]); }, ImagePool());
    addCatalogueEntries(window, std::move(files));
    IconListRefresh(list);
}

void RefreshCatalogue(MainWindow &window) {
    const BusyCursor busy;
    IconboxEx &list = *window.catalogueList;
    IconListDeleteAll(list);
    ExcavatorImages().clear();
    // The catalogue the history's excavators came from is gone.
    window.document.history().clear();
    // Read once, before the loop. Bounded: a typed 2000000000 would otherwise exhaust memory. A
    // count of 0 or less, a wrapped one included, loads nothing.
    const int count = std::clamp(ToInteger(window.countEdit->text()), 0, MaxCatalogueCount);
    // Read and decoded on all cores at once: decoding is most of a load's time. Each file's
    // bytes go as soon as it is fitted, so only a few are held at any time. On Qt's pool, where
    // the scaling of each picture runs on the thread that decoded it.
    QVector<CatalogueFile> files(count);
    CatalogueFile *read = files.data(); // the workers write their own elements, nothing else
    RunInParallel(
        count,
        [&](int j) {
            read[j] = readFile(CataloguePath(j + 1));
            fitToCanvas(read[j]);
        },
        ImagePool());
    addCatalogueEntries(window, std::move(files));
    IconListRefresh(list);
    // The load's files and decodes came and went on every worker thread's heap; without this
    // the freed pages stay with the process, and each reload of thousands of photos adds to
    // them.
    malloc_trim(0);
}

void ShowSelectedExcavator(MainWindow &window, int itemIndex, int elementIndex) {
    if (elementIndex != 1)
        return;
    const CatalogueElements &images = ExcavatorImages();
    if (itemIndex < 1 || itemIndex > images.count())
        return;
    const CatalogueElement &element = images.element(itemIndex);
    // A pressed excavator is decoded at once: catalogue files kept as read are small.
    window.document.edit(
        {.excavator = element.bytes.isEmpty()
                          ? ScalablePicture(QByteArray(), element.picture, element.naturalSize)
                      : element.bytes == window.document.scene().excavator.bytes()
                          ? window.document.scene().excavator
                          : DecodeExcavator(element.bytes)});
}
