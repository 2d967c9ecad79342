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
    ButtonEx *closeButton = nullptr;     // 按钮EX3
    ButtonEx *forumButton = nullptr;     // 按钮EX2
    ButtonEx *microblogButton = nullptr; // 按钮EX1
    ButtonEx *spaceButton = nullptr;     // 按钮EX7
    LabelEx *infoLabel = nullptr;        // 标签EX1
    PictureEx *logo = nullptr;           // 图片框EX1
    WindowEx *skin = nullptr;            // 窗口EX1

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyWindowSettings();
};
