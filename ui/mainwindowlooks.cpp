/*
 * Dresses each control of the main window according to its kind. Constructing MainWindowLooks
 * builds the button, edit and check box skins once from resource pictures. The control table then
 * passes each new control to the call operator overloaded for its type, or to tip or slogan where
 * its row names one. These methods are const and only read the looks, so one object serves the
 * whole window.
 */
#include "ui/mainwindowlooks.h"

#include "pack/buttonex.h"
#include "pack/choiceboxex.h"
#include "pack/editboxex.h"
#include "pack/labelex.h"
#include "pack/minutesboxex.h"
#include "paint/fonts.h"
#include "paint/textlook.h"
#include "ui/windowskins.h"

namespace {
const QColor CaptionBlack(0, 0, 0, 254);
const QColor TipBlue(128, 128, 255, 254);

// The paths keep the order of the states, which callers must therefore list in the skin's order;
// stem main_button with state hot gives :/skins/main_button_hot.png.
QStringList skinPaths(const QString &stem, const QStringList &states) {
    QStringList paths;
    for (const QString &state : states)
        paths << QStringLiteral(":/skins/%1_%2.png").arg(stem, state);
    return paths;
}

} // namespace

Skin MainButtonSkin() {
    return Skin(
        skinPaths(QStringLiteral("main_button"),
                  {QStringLiteral("normal"), QStringLiteral("hot"), QStringLiteral("pressed")}),
        QMargins(5, 5, 5, 5));
}

namespace {

// Normal then active frame: a one-pixel border round a white field.
Skin editFrameSkin() {
    return Skin(
        skinPaths(QStringLiteral("edit_frame"), {QStringLiteral("grey"), QStringLiteral("blue")}),
        QMargins(1, 1, 1, 1));
}

// The off pictures take places 0 to 2 and the on pictures 3 to 5, both as normal, hot, pressed.
Skin checkBoxSkin() {
    return Skin(skinPaths(QStringLiteral("check_box"),
                          {QStringLiteral("off_normal"), QStringLiteral("off_hot"),
                           QStringLiteral("off_pressed"), QStringLiteral("on_normal"),
                           QStringLiteral("on_hot"), QStringLiteral("on_pressed")}),
                QMargins(1, 1, 1, 1));
}

// Captions: centred, wrapped, the caption font with its halo.
void applyCaptionLabel(LabelEx &label, const QColor &colour) {
    label.setAlignment(Qt::AlignCenter);
    label.setWordWrap(true);
    label.setTextFont(CaptionFont());
    label.setHalo(true);
    label.setTextColor(colour);
}
} // namespace

MainWindowLooks::MainWindowLooks()
    : buttonSkin(MainButtonSkin()), editSkin(editFrameSkin()), checkSkin(checkBoxSkin()) {}

void MainWindowLooks::operator()(ButtonEx &button) const {
    button.setSkin(buttonSkin);
    button.setTextColor(CaptionBlack);
}

void MainWindowLooks::operator()(EditboxEx &edit) const {
    edit.setSkin(editSkin);
    edit.setFont(CaptionFont());
    edit.setAlignment(Qt::AlignCenter);
    // Every control of the window starts with the arrow cursor, the edit boxes too.
    edit.setCursor(Qt::ArrowCursor);
}

void MainWindowLooks::operator()(ChoiceboxEx &check) const {
    check.setSkin(checkSkin);
    check.setTextColor(CaptionBlack);
}

void MainWindowLooks::operator()(LabelEx &caption) const {
    applyCaptionLabel(caption, CaptionBlack);
}

void MainWindowLooks::operator()(MinutesboxEx &group) const {
    group.setTextColor(CaptionBlack);
    // The second white has alpha 145 of 255, about 57 % opaque.
    group.setFrameColors(Qt::white, QColor(255, 255, 255, 145));
}

void MainWindowLooks::operator()(WindowEx &skin) const {
    ApplyMainWindowSkin(skin);
}

void MainWindowLooks::tip(LabelEx &label) const {
    applyCaptionLabel(label, TipBlue);
}

// Takes its settings from SloganLook(), so a change there reaches this label too.
void MainWindowLooks::slogan(LabelEx &label) const {
    const TextLook look = SloganLook();
    // The flags hold alignment and wrapping bits in one value; the mask keeps the wrap bit out of
    // the alignment, and the next call tests that bit by itself.
    label.setAlignment(Qt::Alignment(look.flags) &
                       (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask));
    label.setWordWrap(look.flags & Qt::TextWordWrap);
    label.setTextFont(look.font);
    label.setHalo(look.halo);
    label.setTextColor(look.colour);
}
