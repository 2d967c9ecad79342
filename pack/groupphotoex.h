#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QVector>

// Picture group: decoded pictures of one fixed size, numbered from 1, each with a handle that an
// icon list can draw. Initialised it holds nothing and every load fails; created, its picture
// size is fixed and loads succeed.
struct GroupphotoEx {
    QSize pictureSize;              // invalid while only initialised
    QVector<QImage> pictures;       // picture k is pictures[k - 1]
    QVector<int> handles;           // the handle of picture k is handles[k - 1]
    QHash<int, qsizetype> position; // handle -> index into pictures, for live handles only
    int nextHandle = 1;
};

// Makes the group empty and not yet created.
void PictureGroupInit(GroupphotoEx &group);
// Empties the group and fixes the picture size; loads succeed from then on.
void PictureGroupCreate(GroupphotoEx &group, int width, int height);
// Decodes the bytes, stretched to the group's size (32-bit premultiplied). Replaces picture i and
// returns i when 1 <= i <= the picture count, else appends and returns the new count; returns -1
// and changes nothing for empty or undecodable bytes or a group that was not created.
int PictureGroupLoadFromBytes(GroupphotoEx &group, const QByteArray &bytes, int i);
// The same with the picture already decoded, such as one decoded on a worker thread: stretched
// to the group's size and converted unless it is so already; -1 for a null picture.
int PictureGroupLoadPicture(GroupphotoEx &group, const QImage &picture, int i);
// A picture as a group of that picture size holds it: stretched, 32-bit premultiplied. Safe on
// any thread, so that workers can make it ahead of the load.
QImage PictureGroupShape(const QImage &picture, QSize pictureSize);
// The handle of picture k when 1 <= k <= the picture count, otherwise -1.
int PictureGroupGetHandle(const GroupphotoEx &group, int k);
// The picture a handle names; a null image for -1 or a handle the group no longer holds.
QImage PictureGroupImage(const GroupphotoEx &group, int handle);
// Releases every picture; the group is initialised again.
void PictureGroupDestroy(GroupphotoEx &group);
