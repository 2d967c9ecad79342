#pragma once

#include "pack/groupphotoex.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QVector>

// One catalogue file as the canvas can show it, whatever the file's size. A file no larger than
// the canvas's picture would be is kept as read, and the canvas decodes it when it is chosen; a
// larger one is kept only as its picture decoded at the size the canvas draws it, so that an
// element never holds much more than one canvas of pixels. An element without bytes or picture
// shows nothing: its file was missing, empty, or too large and undecodable.
struct CatalogueElement {
    QByteArray bytes;  // the file as read, when it is kept
    QImage picture;    // otherwise its picture, fitted to the canvas; null if it did not decode
    QSize naturalSize; // the picture's own size, for the canvas's fit
};

// Elements numbered from 1, one per catalogue file of the last load.
class CatalogueElements {
public:
    int count() const { return int(elements.size()); }
    // The new element's number is the old count plus 1.
    void append(CatalogueElement element) { elements.push_back(std::move(element)); }
    // Element i for 1 <= i <= count().
    const CatalogueElement &element(int i) const { return elements[i - 1]; }
    // Empties the array, releasing every element.
    void clear() { elements = {}; }

private:
    QVector<CatalogueElement> elements;
};

// The picture store: exists from InitPictureStore to ReleasePictureStore; only the catalogue
// fills, empties and reads it.
CatalogueElements &ExcavatorImages();
GroupphotoEx &ExcavatorBitmaps();

void InitPictureStore();
// The exit routine: releases every element, the array, then the picture group.
void ReleasePictureStore();
