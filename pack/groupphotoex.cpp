/*
 * Keeps the images and their handles in two parallel vectors, with a hash from each live handle
 * back to its index. Both load functions end in store(), which adds or replaces a picture and
 * keeps the three in step. A picture is shaped to the group's size before it is stored, so
 * PictureGroupCreate must have set that size before a load can succeed.
 */
#include "pack/groupphotoex.h"

#include "pictures/decode.h"

void PictureGroupInit(GroupphotoEx &group) {
    group = GroupphotoEx{};
}

// nextHandle runs on, so a handle given out before this call finds no picture afterwards.
void PictureGroupCreate(GroupphotoEx &group, int width, int height) {
    group.pictures.clear();
    group.handles.clear();
    group.position.clear();
    group.pictureSize = QSize(width, height);
}

namespace {
// A width or height of zero or less also counts as not created.
bool created(const GroupphotoEx &group) {
    return group.pictureSize.isValid() && !group.pictureSize.isEmpty();
}

int store(GroupphotoEx &group, QImage picture, int i) {
    if (picture.isNull())
        return -1;
    // A replaced picture gets a fresh handle, so a stale handle never names the new picture.
    const int handle = group.nextHandle++;
    if (i >= 1 && i <= group.pictures.size()) {
        // With handles 1, 2, 3, replacing picture 2 makes them 1, 4, 3; the old 2 leaves the hash,
        // so looking it up gives a null image.
        group.position.remove(group.handles[i - 1]);
        group.pictures[i - 1] = std::move(picture);
        group.handles[i - 1] = handle;
        group.position.insert(handle, i - 1);
        return i;
    }
    group.pictures.push_back(std::move(picture));
    group.handles.push_back(handle);
    group.position.insert(handle, group.pictures.size() - 1);
    return int(group.pictures.size());
}
} // namespace

QImage PictureGroupShape(const QImage &picture, QSize pictureSize) {
    if (picture.isNull() || pictureSize.isEmpty())
        return {};
    QImage shaped =
        picture.size() == pictureSize
            ? picture
            : picture.scaled(pictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Converts this copy only; the caller's picture keeps its format.
    shaped.convertTo(QImage::Format_ARGB32_Premultiplied);
    return shaped;
}

int PictureGroupLoadFromBytes(GroupphotoEx &group, const QByteArray &bytes, int i) {
    if (!created(group) || bytes.isEmpty())
        return -1;
    // The decoder delivers exactly the group's size, straight from the reader where it can.
    return PictureGroupLoadPicture(group, DecodePicture(bytes, group.pictureSize), i);
}

int PictureGroupLoadPicture(GroupphotoEx &group, const QImage &picture, int i) {
    if (!created(group))
        return -1;
    return store(group, PictureGroupShape(picture, group.pictureSize), i);
}

int PictureGroupGetHandle(const GroupphotoEx &group, int k) {
    return k >= 1 && k <= group.handles.size() ? group.handles[k - 1] : -1;
}

QImage PictureGroupImage(const GroupphotoEx &group, int handle) {
    const auto found = group.position.constFind(handle);
    return found == group.position.cend() ? QImage() : group.pictures[*found];
}

void PictureGroupDestroy(GroupphotoEx &group) {
    PictureGroupInit(group);
}
