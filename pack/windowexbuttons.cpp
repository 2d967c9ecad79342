/*
 * Keeps a row of buttons, each with a rectangle, a state and the opacity of its newest image.
 * setButtons leaves the rectangles empty, so layout must follow it, and again whenever the
 * window's width changes. track turns pointer positions into states; with fading on, a change
 * restarts the level at 0, advanceFades raises it and draw blends by it.
 */
#include "pack/windowexbuttons.h"

#include <QPainter>

#include <algorithm>

void ControlButtonStrip::setButtons(const QVector<ControlButtonSkin> &skins, bool fadeStates) {
    fade = fadeStates;
    buttons.clear();
    for (const ControlButtonSkin &skin : skins) {
        const int state = skin.enabled ? Normal : Disabled;
        buttons.push_back({skin, QRect(), state, state, Opaque});
    }
}

void ControlButtonStrip::layout(int windowWidth) {
    int right = windowWidth;
    // Placed from the last button back: at width 300 two 30-pixel buttons get x 270, then 240.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        right -= it->skin.size.width();
        it->rect = QRect(QPoint(right, 0), it->skin.size);
    }
}

QVector<QRect> ControlButtonStrip::rects() const {
    QVector<QRect> result;
    for (const Button &button : buttons)
        result.push_back(button.rect);
    return result;
}

bool ControlButtonStrip::setState(Button &button, int state) {
    if (button.state == state)
        return false;
    button.previous = button.state;
    button.state = state;
    button.level = fade ? 0 : Opaque;
    return fade;
}

bool ControlButtonStrip::track(int hover, int pressed) {
    bool started = false;
    for (int i = 0; i < count(); ++i) {
        Button &button = buttons[i];
        if (!button.skin.enabled)
            continue;
        int state = Normal;
        // While a button is held the others stay Normal, and the held one looks pressed only under
        // the pointer.
        if (pressed >= 0)
            state = pressed == i && hover == i ? Pressed : Normal;
        else if (hover == i)
            state = Hot;
        // setState comes first, since || would otherwise skip it for the buttons after the first
        // started fade.
        started = setState(button, state) || started;
    }
    return started;
}

bool ControlButtonStrip::advanceFades() {
    bool fading = false;
    for (Button &button : buttons) {
        // From 0, seven steps of 35 give 245 and the eighth is capped at 255.
        button.level = std::min(Opaque, button.level + FadeStep);
        fading = fading || button.level < Opaque;
    }
    return fading;
}

void ControlButtonStrip::draw(QPainter &painter) const {
    for (const Button &button : buttons) {
        if (button.level < Opaque)
            button.skin.images.draw(painter, button.rect, button.previous);
        button.skin.images.draw(painter, button.rect, button.state, button.level / qreal(Opaque));
    }
}
