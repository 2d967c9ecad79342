#pragma once

#include "paint/avatarlayout.h"
#include "pictures/decodeahead.h"

#include <QString>

class MainWindow;

// The default pictures of the canvas and the driver, decoding on the worker pool from the moment
// they are asked for, so that they are ready once the window that shows them has been built.
struct DefaultPictures {
    PictureAhead excavator;
    PictureAhead driver;
};
DefaultPictures DecodeDefaultPictures();

// The canvas, the photo, the preview and the two file dialogs as the window starts: the default
// excavator fitted into the canvas, the default driver stretched into the photo and the preview
// (one decoded picture for both), the open and save dialogs' kinds, filters and remembered
// folders, and the slogan label's press hooked to its drag. A default picture missing from the
// resources leaves its box empty.
void SetDefaultLayers(MainWindow &window, DefaultPictures pictures);
