#pragma once

#include <QString>

class CommonDlg;

// Keys under which the dialogs' folders are remembered between runs.
inline const QString PhotoFolderSetting = QStringLiteral("dialogs/photoFolder");
inline const QString AvatarFolderSetting = QStringLiteral("dialogs/avatarFolder");

// The dialog starts in the folder remembered under the key; the first time, and when that
// folder has gone, in the user's pictures folder, or home when there is none. Never in the
// program's own folder, which an installed copy may not write. Within a run the last confirmed
// path, which pre-fills the dialog, takes it to that path's folder as before.
void StartInRememberedFolder(CommonDlg &dialog, const QString &settingKey);

// The folder a dialog that starts as above starts in.
QString RememberedFolder(const QString &settingKey);

// Remembers the folder of path under the key, for this run's and later runs' dialogs. Called
// only once the file there was written or read as a photo: a folder where that failed (a kernel
// folder whose files never end, say) would otherwise greet every later run.
void RememberFolderOf(const QString &settingKey, const QString &path);
