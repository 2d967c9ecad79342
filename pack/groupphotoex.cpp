#include "pack/groupphotoex.h"

#include "pictures/decode.h"
#include "runtime/parallel.h"

void PictureGroupInit(GroupphotoEx &group) {
    group = GroupphotoEx{};
}

void PictureGroupCreate(GroupphotoEx &group, int width, int height) {
    group.pictures.clear();
    group.handles.clear();
    group.position.clear();
    group.pictureSize = QSize(width, height);
}

namespace {
bool accepts(const GroupphotoEx &group, const QByteArray &bytes) {
    return group.pictureSize.isValid() && !group.pictureSize.isEmpty() && !bytes.isEmpty();
}

// The decoder delivers exactly the group's size, straight from the reader where it can.
QImage decodeForGroup(const GroupphotoEx &group, const QByteArray &bytes) {
    if (!accepts(group, bytes))
        return {};
    QImage picture = DecodePicture(bytes, group.pictureSize);
    if (!picture.isNull())
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    return picture;
}

int store(GroupphotoEx &group, QImage picture, int i) {
    if (picture.isNull())
        return -1;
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
} // namespace

int PictureGroupLoadFromBytes(GroupphotoEx &group, const QByteArray &bytes, int i) {
    return store(group, decodeForGroup(group, bytes), i);
}

QVector<int> PictureGroupLoadAllFromBytes(GroupphotoEx &group, const QVector<QByteArray> &byteSets,
                                          int firstIndex) {
    QVector<QImage> pictures(byteSets.size());
    RunInParallel(int(byteSets.size()),
                  [&](int j) { pictures[j] = decodeForGroup(group, byteSets[j]); });
    QVector<int> results;
    results.reserve(byteSets.size());
    for (qsizetype j = 0; j < byteSets.size(); ++j)
        results.push_back(store(group, std::move(pictures[j]), firstIndex + int(j)));
    return results;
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
