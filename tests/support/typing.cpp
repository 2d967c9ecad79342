/*
 * Types into a widget by sending it events: key clicks below 0x80, an input-method commit
 * otherwise. TypeText passes each QChar to TypeOne.
 */
#include "support/typing.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace support {

void TypeOne(QWidget *edit, QChar c) {
    if (c.unicode() < 0x80) {
        QTest::keyClicks(edit, QString(c));
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(QString(c));
    QApplication::sendEvent(edit, &commit);
}

void TypeText(QWidget *edit, const QString &text) {
    for (const QChar c : text)
        TypeOne(edit, c);
}

} // namespace support
