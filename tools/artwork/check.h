#pragma once

#include "artworklist.h"

#include <QDir>
#include <QStringList>

namespace artwork {

struct CheckReport {
    bool passed = true;
    QStringList lines; // one per file that fails, then the largest difference seen
};

// Compares each item's committed file under `root` with what the item draws now, decoded, within
// the tolerance of compare.h.
CheckReport checkArtwork(const QDir &root, const QList<Artwork> &items);

} // namespace artwork
