#include "pictures/picturelevels.h"

namespace {
int costOf(const ScalablePicture &picture) {
    // QCache counts in int: kibibytes.
    return int(std::max<qsizetype>(1, picture.decoded().sizeInBytes() >> 10));
}
} // namespace

PictureLevels::PictureLevels(qint64 budgetBytes) : decodes(int(budgetBytes >> 10)) {}

std::optional<ScalablePicture> PictureLevels::find(const ScalablePicture &picture,
                                                   QSize decodeSize) const {
    const std::lock_guard lock(mutex);
    const Decode *found = decodes.object({picture.contentKey(), decodeSize});
    if (!found || found->bytes != picture.bytes())
        return std::nullopt;
    return picture.withDecode(found->picture);
}

std::optional<ScalablePicture> PictureLevels::kept(const ScalablePicture &picture,
                                                   QSize shown) const {
    if (picture.serves(shown))
        return picture;
    return find(picture, picture.decodeSizeFor(shown));
}

ScalablePicture PictureLevels::at(const ScalablePicture &picture, QSize shown) {
    if (std::optional<ScalablePicture> found = kept(picture, shown))
        return *found;
    const ScalablePicture decoded = picture.decodedFor(shown);
    keep(decoded);
    return decoded;
}

void PictureLevels::keep(const ScalablePicture &picture) {
    if (picture.isNull() || picture.bytes().isEmpty())
        return;
    const std::lock_guard lock(mutex);
    decodes.insert({picture.contentKey(), picture.decoded().size()},
                   new Decode{picture.bytes(), picture.decoded()}, costOf(picture));
}
