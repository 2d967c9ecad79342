/*
 * Shows a message and returns once the user has closed it.
 */
#include "desktop/messagebox.h"

#include <QMessageBox>

void ShowMessageBox(const QString &text, const QString &caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
