#pragma once

#include <QImage>
#include <QList>
#include <QRect>

// dlib's frontal face detector (histograms of oriented gradients and five linear filters over an
// 80-pixel window: faces looking more or less towards the camera, straight, turned to either side,
// or tilted about 27 degrees either way) on a grey picture enlarged twice over inside, as its
// filters were trained, so that faces from 40 pixels up are found. The rectangles are in the
// picture's pixels, square, from a little above the brows to the chin, and may reach a little past
// its edges; the most confident first. The detector is read in from the program's resources by the
// first call (about a millisecond) and then only read: calls may run on any number of threads at
// once.
QList<QRect> DetectFacesHog(const QImage &grey); // QImage::Format_Grayscale8
