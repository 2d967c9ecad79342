#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// EXIF orientation, 1 to 8 as the TIFF tag numbers them: 1 as stored, 3 upside down, 6 and 8
// turned a quarter, 2, 4, 5 and 7 the mirrored ones.

// The orientation tag of the first image directory of TIFF-structured EXIF data ("II*\0" or
// "MM\0*", optionally behind "Exif\0\0"); 1 when there is none or it cannot be read.
int ExifOrientation(const QByteArray &exif);

// True for the orientations that swap width and height.
inline bool OrientationTurns(int orientation) {
    return orientation >= 5 && orientation <= 8;
}

inline QSize OrientedSize(QSize stored, int orientation) {
    return OrientationTurns(orientation) ? stored.transposed() : stored;
}

// The stored picture turned upright.
QImage Oriented(const QImage &stored, int orientation);
