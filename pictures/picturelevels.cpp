/*
 * Decoded and scaled pictures share one cache, bounded by the size of their pixels and guarded by
 * one mutex. Lookups go through find and stores through insert, and each holds the lock only for
 * its own step. Decoding and scaling therefore run unlocked: two threads that miss the same key
 * may both do the work, and the later insert replaces the earlier entry. The role in the key keeps
 * first decodes, decodes by size and scaled copies apart.
 */
#include "pictures/picturelevels.h"

namespace {
// A 4000 x 3000 picture at 4 bytes a pixel costs 48,000,000 >> 10 = 46,875; one under 1 KiB still
// costs 1, so that tiny entries count too.
int costOf(const ScalablePicture &picture) {
    // QCache counts in int: kibibytes.
    return int(std::max<qsizetype>(1, picture.decoded().sizeInBytes() >> 10));
}
} // namespace

PictureLevels::PictureLevels(qint64 budgetBytes) : decodes(int(budgetBytes >> 10)) {}

std::optional<ScalablePicture> PictureLevels::find(const Key &key, const QByteArray &bytes) const {
    const std::lock_guard lock(mutex);
    // object() also marks the entry as most recently used, so even this const lookup changes the
    // cache and needs the lock. The picture is copied out under it, as a later insert may delete
    // the entry.
    const Kept *found = decodes.object(key);
    if (!found || found->bytes != bytes)
        return std::nullopt;
    return found->picture;
}

void PictureLevels::insert(const Key &key, const QByteArray &bytes,
                           const ScalablePicture &picture) {
    if (picture.isNull())
        return;
    const std::lock_guard lock(mutex);
    // The cache owns the new entry and deletes it at once if it costs more than the whole budget,
    // so a find after an insert may still miss.
    decodes.insert(key, new Kept{bytes, picture}, costOf(picture));
}

ScalablePicture PictureLevels::first(const QByteArray &bytes, QSize firstSize,
                                     const Decoder &decode) {
    const Key key{bytes.isEmpty() ? 0 : quint64(qHash(bytes)), firstSize, Role::First};
    if (std::optional<ScalablePicture> found = find(key, bytes))
        return *found;
    const ScalablePicture decoded = decode(bytes);
    if (!bytes.isEmpty())
        insert(key, bytes, decoded);
    return decoded;
}

std::optional<ScalablePicture> PictureLevels::kept(const ScalablePicture &picture,
                                                   QSize shown) const {
    if (picture.serves(shown))
        return picture;
    const std::optional<ScalablePicture> found =
        find({picture.contentKey(), picture.decodeSizeFor(shown), Role::Decode}, picture.bytes());
    // With this picture's own first size: a decode of its bytes is a decode of it.
    if (!found)
        return std::nullopt;
    return picture.withDecode(found->decoded());
}

ScalablePicture PictureLevels::at(const ScalablePicture &picture, QSize shown) {
    if (std::optional<ScalablePicture> found = kept(picture, shown))
        return *found;
    // A picture the reader decodes only whole is scaled from its whole decode where that is kept:
    // the same pixels as decoding it again, at a fraction of the cost.
    if (!picture.decodesReduced() && !picture.bytes().isEmpty()) {
        const QSize size = picture.decodeSizeFor(shown);
        const std::optional<ScalablePicture> whole =
            find({picture.contentKey(), picture.naturalSize(), Role::Decode}, picture.bytes());
        if (whole && whole->decoded().size() == picture.naturalSize()) {
            const ScalablePicture scaled =
                picture.withDecode(size == whole->decoded().size()
                                       ? whole->decoded()
                                       : whole->decoded().scaled(size, Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation));
            keep(scaled);
            return scaled;
        }
    }
    const ScalablePicture decoded = picture.decodedFor(shown);
    keep(decoded);
    return decoded;
}

void PictureLevels::keep(const ScalablePicture &picture) {
    if (picture.bytes().isEmpty())
        return;
    // Filed under the size the decode really has: when decodedFor falls back to the picture it was
    // given, the size asked for stays a miss and is tried again.
    insert({picture.contentKey(), picture.decoded().size(), Role::Decode}, picture.bytes(),
           picture);
}

QImage PictureLevels::scaledDown(const ScalablePicture &picture, QSize size) {
    return scaledDown(picture, picture.decoded().rect(), size);
}

QImage PictureLevels::scaledDown(const ScalablePicture &picture, const QRect &part, QSize size) {
    // Pictures without bytes share content key 0 and compare equal by their bytes, so a copy kept
    // for one could be returned for another.
    if (picture.bytes().isEmpty() || (part == picture.decoded().rect() && part.size() == size))
        return picture.scaledDown(part, size);
    const Key key{picture.contentKey(), size, Role::Scaled, picture.decoded().size(), part};
    if (std::optional<ScalablePicture> found = find(key, picture.bytes()))
        return found->decoded();
    const QImage scaled = picture.scaledDown(part, size);
    insert(key, picture.bytes(), picture.withDecode(scaled));
    return scaled;
}
