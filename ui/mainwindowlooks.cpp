#include "ui/mainwindowlooks.h"

#include "pack/buttonex.h"
#include "pack/choiceboxex.h"
#include "pack/editboxex.h"
#include "pack/fonts.h"
#include "pack/labelex.h"
#include "pack/minutesboxex.h"
#include "pack/skin.h"
#include "ui/mainwindow.h"

namespace {
const QColor CaptionBlack(0, 0, 0, 254);
const QColor TipBlue(128, 128, 255, 254);

QStringList skinPaths(const QString &stem, const QStringList &states) {
    QStringList paths;
    for (const QString &state : states)
        paths << QStringLiteral(":/skins/%1_%2.png").arg(stem, state);
    return paths;
}

Skin mainButtonSkin() {
    return Skin(
        skinPaths(QStringLiteral("main_button"),
                  {QStringLiteral("normal"), QStringLiteral("hot"), QStringLiteral("pressed")}),
        QMargins(5, 5, 5, 5));
}

// Normal then active frame: a one-pixel border round a white field.
Skin editFrameSkin() {
    return Skin(
        skinPaths(QStringLiteral("edit_frame"), {QStringLiteral("grey"), QStringLiteral("blue")}),
        QMargins(1, 1, 1, 1));
}

Skin checkBoxSkin() {
    return Skin(skinPaths(QStringLiteral("check_box"),
                          {QStringLiteral("off_normal"), QStringLiteral("off_hot"),
                           QStringLiteral("off_pressed"), QStringLiteral("on_normal"),
                           QStringLiteral("on_hot"), QStringLiteral("on_pressed")}),
                QMargins(1, 1, 1, 1));
}

// Captions: centred, wrapped, the caption font with its halo; black but for the tip.
void applyCaptionLabel(LabelEx &label, const QColor &colour) {
    label.setAlignment(Qt::AlignCenter);
    label.setWordWrap(true);
    label.setTextFont(CaptionFont());
    label.setHalo(true);
    label.setTextColor(colour);
}

// The slogan lies on the canvas and is captured with it: plain text, no halo.
void applySloganLabel(LabelEx &label) {
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.setWordWrap(true);
    label.setTextFont(PixelFont({QStringLiteral("System"), QStringLiteral("微软雅黑"),
                                 QStringLiteral("宋体"), QStringLiteral("黑体")},
                                14));
    label.setHalo(false);
    label.setTextColor(CaptionBlack);
}

// The window's controls by kind; only these wear the window's skins (other units, such as the
// window skin's own buttons, keep theirs).
constexpr ButtonEx *MainWindow::*Buttons[] = {
    &MainWindow::refreshButton,     &MainWindow::aboutButton,       &MainWindow::makerSpaceButton,
    &MainWindow::exportGifButton,   &MainWindow::exportJpgButton,   &MainWindow::exportPngButton,
    &MainWindow::resetSloganButton, &MainWindow::resetDriverButton, &MainWindow::changeDriverButton,
};
constexpr EditboxEx *MainWindow::*Edits[] = {&MainWindow::countEdit, &MainWindow::sloganEdit,
                                             &MainWindow::heightEdit, &MainWindow::widthEdit};
constexpr ChoiceboxEx *MainWindow::*Checks[] = {&MainWindow::moveSloganCheck,
                                                &MainWindow::moveDriverCheck};
constexpr LabelEx *MainWindow::*Captions[] = {
    &MainWindow::countCaption, &MainWindow::tipLabel, &MainWindow::sloganCaption,
    &MainWindow::heightCaption, &MainWindow::widthCaption};
} // namespace

void ApplyMainWindowLooks(MainWindow &window) {
    const Skin buttonSkin = mainButtonSkin();
    for (ButtonEx *MainWindow::*button : Buttons) {
        (window.*button)->setSkin(buttonSkin);
        (window.*button)->setTextColor(CaptionBlack);
    }

    const Skin editSkin = editFrameSkin();
    for (EditboxEx *MainWindow::*edit : Edits) {
        (window.*edit)->setSkin(editSkin);
        (window.*edit)->setFont(CaptionFont());
        (window.*edit)->setAlignment(Qt::AlignCenter);
        // Every control of the window starts with the arrow cursor, the edit boxes too.
        (window.*edit)->setCursor(Qt::ArrowCursor);
    }

    const Skin checkSkin = checkBoxSkin();
    for (ChoiceboxEx *MainWindow::*check : Checks) {
        (window.*check)->setSkin(checkSkin);
        (window.*check)->setTextColor(CaptionBlack);
    }

    for (LabelEx *MainWindow::*label : Captions) {
        LabelEx &caption = *(window.*label);
        applyCaptionLabel(caption, &caption == window.tipLabel ? TipBlue : CaptionBlack);
    }
    applySloganLabel(*window.sloganLabel);

    window.driverGroup->setTextColor(CaptionBlack);
    window.driverGroup->setFrameColors(Qt::white, QColor(255, 255, 255, 145));
}
