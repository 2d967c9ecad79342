#pragma once

#include "document/avatardocument.h"
#include "paint/avatarlayout.h"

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
// table (mainwindowcontrols.cpp), the one place that pairs each role with its fixed name, place,
// content and look. The avatar itself is its document: the canvas, the photo, the preview and the
// slogan show it, and the handlers edit it.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = MainWindowSize.width();
    static constexpr int Height = MainWindowSize.height();

    // Created hidden and centred, with its controls and their looks, the window skin among them;
    // the pictures in it, its dialogs' settings and its events are given by whoever opens it.
    MainWindow();

    // The avatar that the canvas, the photo, the preview and the slogan show.
    AvatarDocument document;

    // Controls by role, in the table's stacking order (first on top).
    LabelEx *countCaption = nullptr;
    EditboxEx *countEdit = nullptr;
    ButtonEx *refreshButton = nullptr;
    ButtonEx *aboutButton = nullptr;
    ButtonEx *makerSpaceButton = nullptr;
    CommonDlg *saveDialog = nullptr;
    ButtonEx *exportGifButton = nullptr;
    ButtonEx *exportJpgButton = nullptr;
    ButtonEx *exportPngButton = nullptr;
    LabelEx *tipLabel = nullptr;
    ButtonEx *resetSloganButton = nullptr;
    ButtonEx *resetDriverButton = nullptr;
    ChoiceboxEx *moveSloganCheck = nullptr;
    LabelEx *sloganCaption = nullptr;
    EditboxEx *sloganEdit = nullptr;
    PictureEx *driverPreview = nullptr;
    EditboxEx *heightEdit = nullptr;
    EditboxEx *widthEdit = nullptr;
    LabelEx *heightCaption = nullptr;
    LabelEx *widthCaption = nullptr;
    ChoiceboxEx *moveDriverCheck = nullptr;
    ButtonEx *changeDriverButton = nullptr;
    MinutesboxEx *driverGroup = nullptr;
    CommonDlg *openDialog = nullptr;
    IconboxEx *catalogueList = nullptr;
    LabelEx *sloganLabel = nullptr;
    PictureEx *driverPhoto = nullptr;
    PictureEx *canvas = nullptr;
    WindowEx *skin = nullptr;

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
