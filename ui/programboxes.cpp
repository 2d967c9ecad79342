/*
 * Wraps the pack's box and menu classes with one fixed look; each box lives on the stack only
 * while ask() runs.
 */
#include "ui/programboxes.h"

#include "pack/menuex.h"
#include "pack/messageboxex.h"
#include "paint/fonts.h"
#include "ui/mainwindowlooks.h"

using Answer = MessageBoxEx::Answer;

void ShowMessage(const QString &text, const QString &caption) {
    MessageBoxEx box(caption, text, {Answer::Ok}, Answer::Ok, Answer::Ok, MainButtonSkin());
    box.ask();
}

bool AskYesNo(QWidget *owner, const QString &caption, const QString &text) {
    MessageBoxEx box(caption, text, {Answer::Yes, Answer::No}, Answer::No, Answer::No,
                     MainButtonSkin(), owner);
    // Any answer other than Yes counts as a refusal.
    return box.ask() == Answer::Yes;
}

MenuEx *MakePopupMenu(QWidget *parent) {
    MenuLook look; // the edit boxes' pop-up: white inside their grey border, the blue bar
    look.font = CaptionFont();
    auto *menu = new MenuEx(look, parent);
    // The menu deletes itself on closing, so a caller must not use the pointer afterwards.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}
