#include "app/decodedpictures.h"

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
        Kept found = *at;
        kept.erase(at);
        kept.push_back(found);
        return found.picture;
    }
    return {};
}

void DecodedPictures::keep(const ScalablePicture &picture, QSize largest) {
    if (picture.isNull() || picture.bytes().isEmpty())
        return;
    kept.push_back({picture, largest, picture.decoded().cacheKey()});
    qsizetype bytes = 0;
    for (const Kept &k : kept)
        bytes += k.picture.decoded().sizeInBytes() + k.picture.bytes().size();
    while (kept.size() > 1 && (kept.size() > MostKept || bytes > MostBytes)) {
        bytes -= kept.front().picture.decoded().sizeInBytes() + kept.front().picture.bytes().size();
        kept.pop_front();
    }
}
