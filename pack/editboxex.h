#pragma once

#include "pack/skin.h"

#include <QLineEdit>

// Single-line edit box: a frameless line edit (input methods, selection, clipboard) over its
// skin, in the caption face drawn plainly. contentChanged() fires after every change the user
// makes to the text. Esc is never kept: it reaches the window. Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y,
// undo and redo the box's own typing; when it has none to undo or redo, the keys go on to the
// window's shortcuts.
class EditboxEx : public QLineEdit {
    Q_OBJECT
public:
    explicit EditboxEx(QWidget *parent = nullptr);

    // Frame images in the order normal, active; the active frame shows while the box has the
    // keyboard focus.
    void setSkin(const Skin &skin);
    bool isActive() const { return hasFocus(); }
    // Replaces the text as if the user had typed it, so contentChanged() fires; the box's own
    // undo history is cleared, since the change came from elsewhere.
    void enterText(const QString &text);

signals:
    void contentChanged();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void centreLine();

    Skin skin;
};
