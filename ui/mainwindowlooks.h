#pragma once

#include "pack/skin.h"
#include "ui/controltable.h"

class ButtonEx;
class ChoiceboxEx;
class CommonDlg;
class EditboxEx;
class IconboxEx;
class LabelEx;
class MainWindow;
class MinutesboxEx;
class PictureEx;
class WindowEx;

// The looks of the main window's controls: each kind's look, and the two labels whose looks
// differ from the captions'. Each skin is decoded once, when the looks are made, and shared by
// the controls that wear it.
struct MainWindowLooks {
    MainWindowLooks();

    void operator()(ButtonEx &button) const;
    void operator()(EditboxEx &edit) const;
    void operator()(ChoiceboxEx &check) const;
    void operator()(LabelEx &caption) const;
    void operator()(MinutesboxEx &group) const;
    void operator()(WindowEx &skin) const;
    // Their pictures and dialog settings are the canvas's and the export's, set by whoever opens
    // the window.
    void operator()(PictureEx &) const {}
    void operator()(IconboxEx &) const {}
    void operator()(CommonDlg &) const {}

    // A caption in light blue-violet rather than black.
    void tip(LabelEx &label) const;
    // The slogan lies on the canvas and is captured with it: plain text, no halo.
    void slogan(LabelEx &label) const;

    Skin buttonSkin;
    Skin editSkin;
    Skin checkSkin;
};

template <> struct LooksOf<MainWindow> { using type = MainWindowLooks; };

// MainButtonSkin: the push buttons' state images, normal, hot, pressed; the program's message
// boxes wear it too.
Skin MainButtonSkin();
