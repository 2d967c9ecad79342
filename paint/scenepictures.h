#pragma once

#include "paint/avatarscene.h"
#include "pictures/scalablepicture.h"

#include <QByteArray>
#include <QImage>

class PictureLevels;

// How the pictures of a scene come from their files, the same for the window and the renderer,
// whatever brought the file (换人, open with, paste, drop, a line of a batch): the photo decoded
// for its box's stored size and the preview's, the excavator for the canvas. Decodes for other
// sizes come later, as the scene's sizes need them (ScalablePicture::decodeSizeFor).
inline constexpr QSize DriverPhotoFirstSize = DriverPhotoRect.size().expandedTo(DriverPreviewSize);
// A photo the reader cannot decode reduced (PNG, HEIC ...) is decoded whole for that: with levels
// the whole decode is kept there, so that larger sizes and the face search scale it rather than
// decode the file again.
ScalablePicture DecodePhoto(const QByteArray &bytes, PictureLevels *levels = nullptr);
ScalablePicture DecodeExcavator(const QByteArray &bytes);

// The catalogue: picture i is "挖掘机 (i).jpg" in the folder images beside the program, counted
// from 1; a load never reads more than MaxCatalogueCount of them.
inline constexpr int MaxCatalogueCount = 10000;
QString CataloguePath(int i);

// Catalogue files up to this size are kept as read, and their picture is decoded as an
// excavator's when it is put on the canvas; a 480 x 480 drawing takes about 40 KB. Larger ones,
// such as 3.6 MB phone photos, are kept only as their picture at the size the canvas draws it,
// so that the catalogue holds at most this or one canvas of pixels (260 x 260 x 4 bytes) a file.
inline constexpr qint64 KeptCatalogueBytes = 256 * 1024;
// A large catalogue file's picture at the size the canvas draws it (fitted), from one decode
// that the catalogue's icon is made from too (decoded); natural is the picture's own size. All
// null when the bytes do not decode.
struct FittedExcavator {
    QImage decoded;
    QImage fitted;
    QSize natural;
};
FittedExcavator FitExcavatorToCanvas(const QByteArray &bytes);
// What the canvas shows of a catalogue file's bytes, whatever their size.
ScalablePicture CatalogueExcavator(const QByteArray &bytes);

// The window's background where it lies behind the canvas, at that device-pixel ratio: what
// shows where the excavator leaves the canvas uncovered. Null when it cannot be decoded.
QImage CanvasBackdrop(qreal ratio = 1);

// The scene a freshly started window shows, with these pictures: the photo at its stored
// rectangle, the slogan "   Lk丶阿岚" in its box.
AvatarScene DefaultScene(const ScalablePicture &excavator, const ScalablePicture &photo,
                         const QImage &backdrop);
