/*
 * Lets assistive tools read, select and edit the text of an EditboxEx, and read or set the number
 * of a number box. A caller gets the text, editing or value interface from interface_cast and then
 * works on this same object, which keeps no copy of the text. Changes of the text and of the value
 * all end in replaceText, the one place that turns away edits to a read-only box.
 */
#include "pack/accessibleinterfaces.h"
#include "pack/editboxex.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace {
// An edit box as assistive tools see a line edit: editable text, its selection and cursor, and
// a number box as a spin button with its value. Edits made through it go through the box's own
// editing, as typing does: the avatar follows them, and Ctrl+Z takes them back.
class AccessibleEditbox : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface,
                          public QAccessibleValueInterface {
public:
    explicit AccessibleEditbox(EditboxEx *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QAccessible::Role role() const override {
        return edit()->isNumberBox() ? QAccessible::SpinBox : QAccessible::EditableText;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override {
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // Each base has its own address inside the object, so the casts must name the base before the
    // pointer becomes void. The value interface is withheld unless the box is a number box,
    // although the class always inherits it.
    void *interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface *>(this);
        case QAccessible::ValueInterface:
            return edit()->isNumberBox() ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    // Text.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = 0;
        // Both offsets are already 0 here, so a caller that asks without a selection still reads
        // defined values.
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        // A backwards range stays backwards: in a text of five or more characters, offsets 5 and 2
        // reach the box as start 5 and length -3.
        const int start = clamped(startOffset), end = clamped(endOffset);
        edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(clamped(position)); }
    QString text(int startOffset, int endOffset) const override {
        // The end is exclusive: 1 and 3 in "hello" give "el". An empty or reversed range gives an
        // empty string.
        const int start = clamped(startOffset), end = clamped(endOffset);
        return end > start ? edit()->text().mid(start, end - start) : QString();
    }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int offset) const override {
        // The box answers in its own coordinates and callers expect screen ones. An empty
        // rectangle is returned as it is, since moving it would give it a position that means
        // nothing.
        const QRect local = edit()->characterRect(offset);
        return local.isEmpty() ? QRect() : local.translated(edit()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { setCursorPosition(startIndex); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // Editable text: a selection replaced by what is inserted, as typing over it does.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override {
        if (edit()->isReadOnly())
            return;
        // A reversed range shrinks to an insertion point: 4 and 2 in "hello" become 4 and 4, so
        // nothing is selected for removal.
        const int start = clamped(startOffset), end = std::max(start, clamped(endOffset));
        edit()->setSelection(start, end - start);
        // Empty text over an empty range calls neither del nor insert, so the text stays as it
        // was.
        if (text.isEmpty() && end > start)
            edit()->del();
        else if (!text.isEmpty())
            edit()->insert(text);
    }

    // Value.
    QVariant currentValue() const override { return edit()->number(); }
    void setCurrentValue(const QVariant &value) override {
        // A value that does not convert counts as 0 before the limits apply: with limits 1 and 60,
        // "abc" sets 1 and 75 sets 60. The minimum must not exceed the maximum, as std::clamp
        // requires.
        const int number =
            std::clamp(value.toInt(), edit()->minimumNumber(), edit()->maximumNumber());
        replaceText(0, characterCount(), QString::number(number));
    }
    QVariant maximumValue() const override { return edit()->maximumNumber(); }
    QVariant minimumValue() const override { return edit()->minimumNumber(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    EditboxEx *edit() const { return static_cast<EditboxEx *>(widget()); }
    // The text's length itself is allowed, being the position after the last character.
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};
} // namespace

QAccessibleInterface *MakeAccessibleEditbox(EditboxEx *edit) {
    return new AccessibleEditbox(edit);
}
