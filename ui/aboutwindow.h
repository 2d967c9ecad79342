#pragma once

#include <QWidget>

class ButtonEx;
class LabelEx;
class PictureEx;
class WindowEx;

// The small, modeless window with the maker's logo, information text and links. It has no
// owner: it keeps its own taskbar entry and is neither kept above, minimised nor closed with the
// main window. Its controls come from its control table (aboutwindowcontrols.cpp).
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 326;
    static constexpr int Height = 302;

    // Created hidden, centred on the screen.
    AboutWindow();

    // Controls by role, in the table's stacking order (first on top).
    ButtonEx *closeButton = nullptr;
    ButtonEx *forumButton = nullptr;
    ButtonEx *microblogButton = nullptr;
    ButtonEx *spaceButton = nullptr;
    LabelEx *infoLabel = nullptr;
    PictureEx *logo = nullptr;
    WindowEx *skin = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyWindowSettings();
};
