#include "pack/commondlg.h"

#include <QFileDialog>

CommonDlg::CommonDlg(QObject *parent) : QObject(parent) {}

QString QtNameFilter(const QString &filter) {
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    QStringList patterns = filter.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &pattern : patterns)
        pattern = pattern.trimmed();
    return filter.left(bar) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

bool CommonDlg::show(QWidget *owner) {
    const bool open = dialogKind == Kind::Open;
    QFileDialog dialog(owner);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!filterText.isEmpty())
        dialog.setNameFilter(QtNameFilter(filterText));
    // File names are case-sensitive here, but a camera's IMG_0001.JPG is still a "*.jpg".
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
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
