#include "pack/groupphotoex.h"

#include "pack/decode.h"

void PictureGroupInit(GroupphotoEx &group)
{
    group = GroupphotoEx{};
}

void PictureGroupCreate(GroupphotoEx &group, int width, int height)
{
    group.pictures.clear();
    group.handles.clear();
    group.pictureSize = QSize(width, height);
}

int PictureGroupLoadFromBytes(GroupphotoEx &group, const QByteArray &bytes, int i)
{
    if (!group.pictureSize.isValid() || group.pictureSize.isEmpty() || bytes.isEmpty())
        return -1;
    QImage picture = DecodePicture(bytes, group.pictureSize);
    if (picture.isNull())
        return -1;
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int handle = group.nextHandle++;
    if (i >= 1 && i <= group.pictures.size()) {
        group.pictures[i - 1] = picture;
        group.handles[i - 1] = handle;
        return i;
    }
    group.pictures.push_back(picture);
    group.handles.push_back(handle);
    return int(group.pictures.size());
}

int PictureGroupGetHandle(const GroupphotoEx &group, int k)
{
    return k >= 1 && k <= group.handles.size() ? group.handles[k - 1] : -1;
}

QImage PictureGroupImage(const GroupphotoEx &group, int handle)
{
    const qsizetype index = group.handles.indexOf(handle);
    return handle < 0 || index < 0 ? QImage() : group.pictures[index];
}

void PictureGroupDestroy(GroupphotoEx &group)
{
    PictureGroupInit(group);
}
