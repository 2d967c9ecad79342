#include "pack/groupphotoex.h"

#include "pack/decode.h"

void PictureGroupInit(GroupphotoEx &group) {
    group = GroupphotoEx{};
}

void PictureGroupCreate(GroupphotoEx &group, int width, int height) {
    group.pictures.clear();
    group.handles.clear();
    group.position.clear();
    group.pictureSize = QSize(width, height);
}

int PictureGroupLoadFromBytes(GroupphotoEx &group, const QByteArray &bytes, int i) {
    if (!group.pictureSize.isValid() || group.pictureSize.isEmpty() || bytes.isEmpty())
        return -1;
    // The decoder delivers exactly the group's size, straight from the reader where it can.
    QImage picture = DecodePicture(bytes, group.pictureSize);
    if (picture.isNull())
        return -1;
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    // A replaced picture gets a fresh handle, so a stale handle never names the new picture.
    const int handle = group.nextHandle++;
    if (i >= 1 && i <= group.pictures.size()) {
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
