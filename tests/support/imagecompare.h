#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QTest>

namespace support {

// How far one channel of a pixel may lie from the expected value, in levels of 255. A test
// takes the smallest that its pictures really need.
namespace tolerance {
// One computation done twice on one machine: any difference is a fault, such as memory that no
// input supplied.
inline constexpr int Identical = 0;
// The same drawing, here or on another machine: rendering differs by a level or two from one
// machine to another (processor, library builds).
inline constexpr int SameRendering = 2;
// A picture scaled smoothly by the program and again by the test: the two scalers round apart
// by a level, and on another machine by one more.
inline constexpr int ScaledTwice = 3;
// A flat colour, away from any edge, through a JPEG and back: quantisation moves it by up to two
// levels here; the rest is room for another build of the codec.
inline constexpr int Jpeg = 4;
// The same through WebP, HEIC or AVIF at the quality the tests encode with: two levels here; the
// rest is room for another build of the codecs.
inline constexpr int PhotoCodec = 6;
} // namespace tolerance

// Whether every channel of the pixel, alpha included, lies within the tolerance of the colour.
// The pixel is read unpremultiplied (QImage::pixel of a premultiplied image is not).
bool ColourNear(QRgb actual, const QColor &expected, int tolerance);

// Empty when the two images have the same size and every channel of every pixel lies within the
// tolerance (compared premultiplied, so colour under full transparency counts for nothing);
// otherwise what sets them apart: the sizes, or the largest difference, where it lies and how
// many pixels lie beyond the tolerance.
QString ImageMismatch(const QImage &actual, const QImage &expected, int tolerance);

// The peak signal-to-noise ratio of the actual image against the expected one over their RGB
// channels, in decibels; infinity when they are the same. For what a lossy encoder loses.
double Psnr(const QImage &actual, const QImage &expected);

// How many distinct colours the image holds.
int ColourCount(const QImage &image);

// For pictures scaled in more than one way that must look the same: the same picture through
// different filters differs by a level or two on average, but by tens of levels along hard
// edges, so a per-pixel tolerance says little about what a person sees.
// The mean over all pixels of the largest channel difference, in levels; -1 when the sizes
// differ.
double MeanLevelDifference(const QImage &actual, const QImage &expected);
// How much detail a picture holds: the mean difference in grey between neighbouring pixels. A
// blurred copy of a picture has less than the picture.
double Sharpness(const QImage &image);

} // namespace support

// Fails the test, saying what differs, unless the images match within the tolerance.
#define VERIFY_IMAGES_MATCH(actual, expected, tolerance)                                           \
    do {                                                                                           \
        const QString mismatch_ = ::support::ImageMismatch(actual, expected, tolerance);           \
        QVERIFY2(mismatch_.isEmpty(), qPrintable(mismatch_));                                      \
    } while (false)
