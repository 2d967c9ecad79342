#pragma once

#include <QByteArray>
#include <QImage>

class QWidget;

// The widget's rectangle as its top-level window shows it, with every control lying over it, cut
// at the widget's edges, one pixel per logical pixel whatever the screen scale, as the bytes of a
// 24-bit bitmap file (bmpwriter.h). Scaled to width x height when that differs from the widget's
// size. Empty when the capture fails: no widget, an empty size, no memory for the image.
QByteArray CaptureWindowBmp(const QWidget *widget, int width, int height);

// The same capture as the RGB888 image that bitmap holds, pixel for pixel (BitmapFileImage of
// CaptureWindowBmp), without building and parsing the file; null when the capture fails.
QImage CaptureWindowImage(const QWidget *widget, int width, int height);
