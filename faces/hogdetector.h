#pragma once

#include <QImage>
#include <QList>
#include <QRect>

// dlib's frontal face detector (histograms of oriented gradients and a linear classifier over an
// 80-pixel window, for faces seen from the front or turned up to about 40 degrees) on a grey
// picture enlarged twice over inside, so that faces from 40 pixels up are found. The rectangles
// are in the picture's pixels, from the eyebrows to the chin and from cheek to cheek, and may
// reach a little past its edges; the most confident first. The detector is unpacked by the first
// call (a few milliseconds) and then only read: calls may run on any number of threads at once.
QList<QRect> DetectFacesHog(const QImage &grey); // QImage::Format_Grayscale8
