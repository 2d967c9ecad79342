#pragma once

#include "pack/skin.h"

#include <QLineEdit>

#include <optional>
#include <utility>

// Single-line edit box: a frameless line edit (input methods, selection, clipboard) over its
// skin, in the caption face drawn plainly. contentChanged() fires after every change of the text,
// whoever makes it: typing, a paste, undo, an assistive tool, the program. Esc is never kept: it
// reaches the window. Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y,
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
    // Replaces the text as if the user had typed it, so contentChanged() fires, the same text
    // too; the box's own undo history is cleared, since the change came from elsewhere.
    void enterText(const QString &text);

    // A box whose text is read as a number (ToInteger), kept in the range by whoever reads it:
    // assistive tools see a spin button with that value, and may set it as if it were typed.
    void setNumberRange(int minimum, int maximum);
    bool isNumberBox() const { return numberRange.has_value(); }
    int minimumNumber() const { return numberRange ? numberRange->first : 0; }
    int maximumNumber() const { return numberRange ? numberRange->second : 0; }
    // The text as a number, kept in the range.
    int number() const;

    // Where the character at offset is drawn, in the box's coordinates; empty past the end.
    QRect characterRect(int offset) const;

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
    void onTextChanged();

    Skin skin;
    std::optional<std::pair<int, int>> numberRange;
};
