#pragma once

#include "paint/avatarscene.h"
#include "runtime/parallel.h"

class MainWindow;

// The default pictures of the canvas and the driver, and the window's background behind the
// canvas, decoding on the worker pool from the moment they are asked for, so that they are ready
// once the window that shows them has been built.
struct DefaultPictures {
    Pending<ScalablePicture> excavator;
    Pending<ScalablePicture> driver;
    Pending<QImage> backdrop;
};
DefaultPictures DecodeDefaultPictures();

// The window as it starts: its document holds the scene a fresh window shows (the default
// excavator, the default driver in the photo and the preview, the slogan), the canvas fits its
// picture and the photo and the preview stretch theirs, the open and save dialogs have their
// kinds, filters and remembered folders, and the slogan label's press is hooked to its drag. A
// default picture missing from the resources leaves its box empty.
void SetDefaultLayers(MainWindow &window, DefaultPictures pictures);
