/*
 * Keeps one folder per settings key, taken from a file's path and checked again at every reading,
 * since it may have gone meanwhile.
 */
#include "compose/dialogfolders.h"

#include "pack/commondlg.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

QString RememberedFolder(const QString &settingKey) {
    // Read when the dialog opens, not at start-up.
    const QString remembered = QSettings().value(settingKey).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

void StartInRememberedFolder(CommonDlg &dialog, const QString &settingKey) {
    // The key is captured by value because the dialog calls this after the function has returned.
    dialog.setStartFolder([settingKey] { return RememberedFolder(settingKey); });
}

void RememberFolderOf(const QString &settingKey, const QString &path) {
    QSettings().setValue(settingKey, QFileInfo(path).absolutePath());
}
