#pragma once

#include <QWidget>

class ButtonEx;
class LabelEx;
class EditboxEx;
class ChoiceboxEx;
class MinutesboxEx;
class IconboxEx;
class PictureEx;
class WindowEx;
class CommonDlg;

// The startup window in which the avatar is composed. Its controls are built from the control
// table (mainwindowcontrols.cpp), the one place that pairs each role with its fixed name.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 702;
    static constexpr int Height = 347;

    // Created hidden and centred, with its controls, their looks and the window skin; the
    // pictures in it, its dialogs' settings and its events are given by whoever opens it.
    MainWindow();

    // Controls by role, in the table's stacking order (first on top).
    LabelEx *countCaption = nullptr;        // 标签EX6
    EditboxEx *countEdit = nullptr;         // 编辑框EX4
    ButtonEx *refreshButton = nullptr;      // 按钮EX9
    ButtonEx *aboutButton = nullptr;        // 按钮EX8
    ButtonEx *makerSpaceButton = nullptr;   // 按钮EX7
    CommonDlg *saveDialog = nullptr;        // 通用对话框2
    ButtonEx *exportGifButton = nullptr;    // 按钮EX6
    ButtonEx *exportJpgButton = nullptr;    // 按钮EX5
    ButtonEx *exportPngButton = nullptr;    // 按钮EX4
    LabelEx *tipLabel = nullptr;            // 标签EX5
    ButtonEx *resetSloganButton = nullptr;  // 按钮EX3
    ButtonEx *resetDriverButton = nullptr;  // 按钮EX2
    ChoiceboxEx *moveSloganCheck = nullptr; // 选择框EX2
    LabelEx *sloganCaption = nullptr;       // 标签EX4
    EditboxEx *sloganEdit = nullptr;        // 编辑框EX3
    PictureEx *driverPreview = nullptr;     // 图片框EX3
    EditboxEx *heightEdit = nullptr;        // 编辑框EX2
    EditboxEx *widthEdit = nullptr;         // 编辑框EX1
    LabelEx *heightCaption = nullptr;       // 标签EX3
    LabelEx *widthCaption = nullptr;        // 标签EX2
    ChoiceboxEx *moveDriverCheck = nullptr; // 选择框EX1
    ButtonEx *changeDriverButton = nullptr; // 按钮EX1
    MinutesboxEx *driverGroup = nullptr;    // 分组框EX1
    CommonDlg *openDialog = nullptr;        // 通用对话框1
    IconboxEx *catalogueList = nullptr;     // 图标列表框EX1
    LabelEx *sloganLabel = nullptr;         // 标签EX1
    PictureEx *driverPhoto = nullptr;       // 图片框EX2
    PictureEx *canvas = nullptr;            // 图片框EX1
    WindowEx *skin = nullptr;               // 窗口EX1

signals:
    // Raised once, after every control exists and before the window is first shown.
    void created();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

public:
    // True once the window has been closed; it is then deleted from the event loop.
    bool wasClosed() const { return closed; }

private:
    void applyWindowSettings();
    bool closed = false;
};
