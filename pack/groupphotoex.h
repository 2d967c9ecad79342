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
// PictureGroupLoadFromBytes of byteSets[j] as picture firstIndex + j, for every j in order, with
// the results in order; the pictures are decoded on all cores at once.
QVector<int> PictureGroupLoadAllFromBytes(GroupphotoEx &group, const QVector<QByteArray> &byteSets,
                                          int firstIndex);
// The handle of picture k when 1 <= k <= the picture count, otherwise -1.
int PictureGroupGetHandle(const GroupphotoEx &group, int k);
// The picture a handle names; a null image for -1 or a handle the group no longer holds.
QImage PictureGroupImage(const GroupphotoEx &group, int handle);
// Releases every picture; the group is initialised again.
void PictureGroupDestroy(GroupphotoEx &group);
