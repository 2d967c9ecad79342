#pragma once

#include "pack/windowexsettings.h"

#include <QRect>
#include <QVector>

class QPainter;

// The control buttons of a window skin: their places side by side at the window's top-right
// corner, their states, and the fade of each button from its old state's image to the new one.
class ControlButtonStrip {
public:
    enum State { Normal = 0, Hot = 1, Pressed = 2, Disabled = 3 };
    static constexpr int FadeStep = 35; // opacity gained per tick, of 255
    static constexpr int Opaque = 255;

    void setButtons(const QVector<ControlButtonSkin> &skins, bool fade);
    void layout(int windowWidth);

    int count() const { return int(buttons.size()); }
    QVector<QRect> rects() const;
    const ControlButtonSkin &skin(int i) const { return buttons[i].skin; }
    int state(int i) const { return buttons[i].state; }
    // Opacity (0 to 255) of the current state's image drawn over the previous state's image.
    int fadeLevel(int i) const { return buttons[i].level; }

    // Moves the pointer-dependent states: hover is the button under the pointer, pressed the one
    // the left button went down on (-1 for none). Returns true when a fade has started.
    bool track(int hover, int pressed);
    // One tick of the fade animation; returns true while a button is still fading.
    bool advanceFades();
    void draw(QPainter &painter) const;

private:
    struct Button {
        ControlButtonSkin skin;
        QRect rect;
        int state = Normal;
        int previous = Normal;
        int level = Opaque;
    };
    bool setState(Button &button, int state);

    QVector<Button> buttons;
    bool fade = false;
};
