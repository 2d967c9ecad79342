#pragma once

#include "pack/groupphotoex.h"

#include <QByteArray>
#include <QVector>

// Byte sets numbered from 1: the raw contents of the catalogue's picture files, as read.
class ByteSetArray {
public:
    int count() const { return int(elements.size()); }
    // The new element's number is the old count plus 1.
    void append(const QByteArray &bytes) { elements.push_back(bytes); }
    // Element i for 1 <= i <= count().
    const QByteArray &element(int i) const { return elements[i - 1]; }
    // Empties the array, releasing every byte set.
    void clear() { elements = {}; }

private:
    QVector<QByteArray> elements;
};

// The picture store: exists from InitPictureStore to ReleasePictureStore; only the catalogue
// fills, empties and reads it.
ByteSetArray &ExcavatorImages();
GroupphotoEx &ExcavatorBitmaps();

void InitPictureStore();
// The exit routine: releases every byte set, the array, then the picture group.
void ReleasePictureStore();
