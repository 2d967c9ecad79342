#include "pack/commondlg.h"

#include "desktop/window.h"

#include <QFileDialog>
#include <QRegularExpression>

CommonDlg::CommonDlg(QObject *parent) : QObject(parent) {}

namespace {
QStringList filterPatterns(const QString &filter) {
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return {};
    QStringList patterns = filter.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &pattern : patterns)
        pattern = pattern.trimmed();
    return patterns;
}
} // namespace

QString QtNameFilter(const QString &filter) {
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    return filter.left(bar) + QStringLiteral(" (") + filterPatterns(filter).join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

bool FilterMatches(const QString &filter, const QString &fileName) {
    for (const QString &pattern : filterPatterns(filter)) {
        const QRegularExpression wildcard(QRegularExpression::wildcardToRegularExpression(pattern),
                                          QRegularExpression::CaseInsensitiveOption);
        if (wildcard.match(fileName).hasMatch())
            return true;
    }
    return false;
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
    if (startFolder) {
        if (const QString folder = startFolder(); !folder.isEmpty() && QDir(folder).exists())
            dialog.setDirectory(folder);
    }
    if (!confirmedPath.isEmpty())
        dialog.selectFile(confirmedPath);
    const ActivationReturn back;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty())
        return false;
    confirmedPath = chosen;
    return true;
}
