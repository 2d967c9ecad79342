#include "runtime/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QByteArray ReadFileBytes(const QString &path) {
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Checked on the open file, so a path swapped for a directory meanwhile reads nothing.
    if (!QFileInfo(file).isFile() || file.size() > MaxFileBytes)
        return {};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    return bytes;
}

bool WriteFileBytes(const QString &path, const QByteArray &bytes) {
    if (path.isEmpty())
        return false;
    // QSaveFile writes a temporary file beside the target and renames it only on commit; it also
    // refuses to replace an existing file that is not writable. Root may write any file, so a
    // file marked read-only (no write permission for its owner) is refused here as well.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.permissions().testFlag(QFileDevice::WriteOwner))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return false;
    }
    return file.commit();
}
