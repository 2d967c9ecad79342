/*
 * Keeps the deque in order of use: find moves a hit to the back, and keep appends there and then
 * drops unpinned entries from the front until both limits hold.
 */
#include "app/decodedpictures.h"

#include <iterator>

namespace {
constexpr std::size_t MostKept = 64;
constexpr qsizetype MostBytes = qsizetype(256) * 1024 * 1024; // decoded pixels, all together
} // namespace

ScalablePicture DecodedPictures::find(const QByteArray &bytes, QSize largest) {
    for (auto at = kept.begin(); at != kept.end(); ++at) {
        if (at->largest != largest || at->picture.bytes() != bytes)
            continue;
        if (at->picture.decoded().cacheKey() != at->decodedKey) {
            kept.erase(at);
            return {};
        }
        // Copied out first, because erase ends the life of the entry that at points to.
        Kept found = *at;
        kept.erase(at);
        kept.push_back(found);
        return found.picture;
    }
    return {};
}

void DecodedPictures::keep(const ScalablePicture &picture, QSize largest, bool pinned) {
    if (picture.isNull() || picture.bytes().isEmpty())
        return;
    kept.push_back({picture, largest, picture.decoded().cacheKey(), pinned});
    const auto size = [](const Kept &k) {
        return k.picture.decoded().sizeInBytes() + k.picture.bytes().size();
    };
    qsizetype bytes = 0;
    for (const Kept &k : kept)
        bytes += size(k);
    // The least recently used go first; the one just kept stays.
    for (auto at = kept.begin();
         std::next(at) != kept.end() && (kept.size() > MostKept || bytes > MostBytes);) {
        // Pinned entries are stepped over but still count towards both limits, so enough of them
        // can hold the total above the limits and push out the unpinned ones before the last.
        if (at->pinned) {
            ++at;
            continue;
        }
        bytes -= size(*at);
        at = kept.erase(at);
    }
}
