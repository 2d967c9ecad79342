#include "pack/commondlg.h"

#include <QFileDialog>

CommonDlg::CommonDlg(QObject *parent) : QObject(parent) {}

bool CommonDlg::show(QWidget *owner)
{
    QFileDialog dialog(owner);
    dialog.setAcceptMode(dialogKind == Kind::Open ? QFileDialog::AcceptOpen
                                                  : QFileDialog::AcceptSave);
    dialog.setFileMode(dialogKind == Kind::Open ? QFileDialog::ExistingFile
                                                : QFileDialog::AnyFile);
    if (!confirmedPath.isEmpty())
        dialog.selectFile(confirmedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty())
        return false;
    confirmedPath = chosen;
    return true;
}
