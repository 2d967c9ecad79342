#include "app/catalogue.h"

#include "app/picturestore.h"
#include "compose/history.h"
#include "compose/picturestep.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/pictureex.h"
#include "pictures/decodeahead.h"
#include "runtime/busycursor.h"
#include "runtime/files.h"
#include "runtime/parallel.h"
#include "runtime/rundirectory.h"
#include "runtime/text.h"
#include "ui/mainwindow.h"

#include <algorithm>
#include <utility>

namespace {
constexpr int DefaultCatalogueCount = 12;
constexpr int IconSize = 99;
const QRect PictureElementRect(2, 2, IconSize, IconSize);

} // namespace

QString CataloguePath(int i) {
    return RunDirectory() + QStringLiteral("/images/挖掘机 (") + ToText(i) +
           QStringLiteral(").jpg");
}

namespace {
// Pictures first .. last; none when last < first. Counted in 64 bits: last - first + 1 overflows
// an int for a count that wrapped to a large negative number.
QVector<QByteArray> readCatalogueFiles(int first, int last) {
    const qint64 count = std::max<qint64>(0, qint64(last) - first + 1);
    QVector<QByteArray> byteSets(std::min<qint64>(count, MaxCatalogueCount));
    RunInParallel(int(byteSets.size()),
                  [&](int j) { byteSets[j] = ReadFileBytes(CataloguePath(first + j)); });
    return byteSets;
}

// The default pictures as read at start-up, until the default load takes them.
QVector<QByteArray> &prefetchedDefaults() {
    static QVector<QByteArray> byteSets;
    return byteSets;
}

// Entries first .. first + byteSets.size() - 1 from their files' contents, after those already
// listed. The pictures are decoded on all cores at once: decoding is most of a load's time.
void addCatalogueEntries(MainWindow &window, int first, const QVector<QByteArray> &byteSets) {
    if (byteSets.isEmpty())
        return;
    IconboxEx &list = *window.catalogueList;
    ByteSetArray &images = ExcavatorImages();
    for (const QByteArray &bytes : byteSets) {
        IconListInsertItem(list);
        images.append(bytes);
    }
    GroupphotoEx &bitmaps = ExcavatorBitmaps();
    const QVector<int> loaded = PictureGroupLoadAllFromBytes(bitmaps, byteSets, first);
    for (int j = 0; j < loaded.size(); ++j) {
        // The handle is asked for by the index the group returned: after a picture that did
        // not decode, the group holds fewer pictures than the list holds items.
        const int handle = PictureGroupGetHandle(bitmaps, loaded[j]);
        IconListSetIcon(list, first + j, 1, bitmaps, handle);
    }
}
} // namespace

void PrefetchDefaultCatalogue() {
    QVector<QByteArray> &byteSets = prefetchedDefaults();
    byteSets = readCatalogueFiles(1, DefaultCatalogueCount);
    QVector<PictureAhead> pictures;
    for (const QByteArray &bytes : byteSets) {
        if (!bytes.isEmpty())
            pictures.push_back({bytes, QSize(IconSize, IconSize)});
    }
    DecodeAhead(pictures);
}

void LoadDefaultCatalogue(MainWindow &window) {
    const BusyCursor busy;
    IconboxEx &list = *window.catalogueList;
    IconListInsertElement(list, IconboxEx::PictureElement, PictureElementRect);
    PictureGroupCreate(ExcavatorBitmaps(), IconSize, IconSize);
    // The files' contents as the prefetch read them are this load's reading; it reads them
    // now when there was none.
    QVector<QByteArray> byteSets = std::exchange(prefetchedDefaults(), {});
    if (byteSets.isEmpty())
        byteSets = readCatalogueFiles(1, DefaultCatalogueCount);
    addCatalogueEntries(window, 1, byteSets);
    IconListRefresh(list);
}

void RefreshCatalogue(MainWindow &window) {
    const BusyCursor busy;
    IconboxEx &list = *window.catalogueList;
    IconListDeleteAll(list);
    ExcavatorImages().clear();
    // The catalogue the history's excavators came from is gone.
    CanvasHistoryOf(window).clear();
    // Read once, before the loop. Bounded: a typed 2000000000 would otherwise exhaust memory. A
    // count of 0 or less, a wrapped one included, loads nothing.
    const int count = std::clamp(ToInteger(window.countEdit->text()), 0, MaxCatalogueCount);
    addCatalogueEntries(window, 1, readCatalogueFiles(1, count));
    IconListRefresh(list);
}

void ShowSelectedExcavator(MainWindow &window, int itemIndex, int elementIndex) {
    if (elementIndex != 1)
        return;
    const ByteSetArray &images = ExcavatorImages();
    if (itemIndex < 1 || itemIndex > images.count())
        return;
    SetPicturesAsStep(window, {window.canvas}, images.element(itemIndex));
}
