#pragma once

#include "pictures/scalablepicture.h"

#include <functional>

class MainWindow;

// "框住脸部": the photo framed around its face with head and shoulders, as one step of the canvas
// history, once the face is found off the GUI thread; where none is found the framing stays and a
// short message says so.
void FrameTheFace(MainWindow &window);

// A new photo shown framed around its face (the whole photo where none is found), photo and
// framing one step of the history, or none (the photo the window opens with); shown, when
// given, is called with it. A photo asked for meanwhile has the last word.
enum class AsStep { Yes, No };
void ShowFramedByFace(MainWindow &window, const ScalablePicture &photo, AsStep step,
                      std::function<void(const ScalablePicture &)> shown = {});

// "新照片按脸部取景": whether a new photo is framed by its face as it arrives; off by default,
// remembered between runs.
bool NewPhotosFramedByFace();
void SetNewPhotosFramedByFace(bool on);
