#pragma once

#include <QString>

class MenuEx;
class QWidget;

// The program's message boxes and pop-up menus, in its own look whatever the desktop's theme:
// the boxes with the push buttons' skin and the caption font, the menus in the colours of the
// edit boxes' pop-up and their plain font.

// The text with an OK button only, no owner, modal for every window of the program.
void ShowMessage(const QString &text, const QString &caption);

// A 是/否 question over owner; 否 unless 是 is pressed (Esc, closing it, Enter at first).
bool AskYesNo(QWidget *owner, const QString &caption, const QString &text);

// An empty pop-up menu, deleted once closed.
MenuEx *MakePopupMenu(QWidget *parent);
