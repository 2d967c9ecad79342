/*
 * Compares two edits part by part: a part set in one and empty in the other makes them differ.
 * sameAs() decides whether an edit or a merged run changed anything, sameParts() whether two steps
 * may merge.
 */
#include "document/sceneedit.h"

namespace {
// Once both are known to be set or both empty, testing a alone is enough before reading the two.
template <class T> bool sameValue(const std::optional<T> &a, const std::optional<T> &b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

bool samePicture(const std::optional<ScalablePicture> &a, const std::optional<ScalablePicture> &b) {
    return a.has_value() == b.has_value() && (!a || a->isSameAs(*b));
}
} // namespace

bool SceneEdit::sameParts(const SceneEdit &other) const {
    return excavator.has_value() == other.excavator.has_value() &&
           photo.has_value() == other.photo.has_value() &&
           photoFraming.has_value() == other.photoFraming.has_value() &&
           photoAt.has_value() == other.photoAt.has_value() &&
           photoSize.has_value() == other.photoSize.has_value() &&
           sloganAt.has_value() == other.sloganAt.has_value();
}

bool SceneEdit::sameAs(const SceneEdit &other) const {
    return samePicture(excavator, other.excavator) && samePicture(photo, other.photo) &&
           sameValue(photoFraming, other.photoFraming) && sameValue(photoAt, other.photoAt) &&
           sameValue(photoSize, other.photoSize) && sameValue(sloganAt, other.sloganAt);
}
