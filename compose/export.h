#pragma once

#include "pictures/encoders.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class MainWindow;

// An export button: asks for a name, captures the canvas and writes it under the name plus the
// extension (".jpg", ".png" or ".Gif") in the format the extension names. Asks before replacing
// an existing file; shows the success message only when the file was written, and a box naming
// the file and the reason when it was not (the old file then stays as it was).
void ExportAvatar(MainWindow &window, const QString &extension);

// The canvas with everything over it, as the window's document paints it (24 bits, 1:1 at any
// screen scale); null when there is no memory for it.
QImage CaptureCanvas(MainWindow &window);

// The canvas with everything over it, captured as a bitmap and encoded in the format; empty when
// the capture or the encoding fails.
QByteArray EncodeCanvas(MainWindow &window, PictureFormat format);
