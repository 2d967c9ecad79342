#pragma once

#include <QChar>
#include <QString>

class QWidget;

namespace support {

// One edit of a text box, as a person makes it: a key for ASCII, a committed input-method text
// otherwise (the way Chinese and full-width characters arrive).
void TypeOne(QWidget *edit, QChar c);

// The text typed character by character, each an edit of its own.
void TypeText(QWidget *edit, const QString &text);

} // namespace support
