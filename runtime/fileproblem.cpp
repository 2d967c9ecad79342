/*
 * Looks at the path afresh after a failed read and tests obstacles from the most basic to the
 * least, so the first match gives the wording.
 */
#include "runtime/fileproblem.h"

#include "runtime/files.h"

#include <QDir>
#include <QFileInfo>

QString ReadProblem(const QString &path) {
    const QFileInfo file(path);
    // With /a present but /a/b missing, /a/b/c.png gives "no such folder".
    if (!file.exists())
        return file.dir().exists() ? QStringLiteral("no such file")
                                   : QStringLiteral("no such folder");
    if (file.isDir())
        return QStringLiteral("it is a folder");
    if (!file.isFile())
        return QStringLiteral("it is not a regular file");
    if (!file.isReadable())
        return QStringLiteral("permission denied");
    if (file.size() == 0)
        return QStringLiteral("the file is empty");
    if (file.size() > MaxFileBytes)
        return QStringLiteral("the file is larger than %1 MiB").arg(MaxFileBytes >> 20);
    // Reached when nothing seen now explains the failure, for instance because the file changed
    // after the read.
    return QStringLiteral("the file could not be read");
}

QString Quoted(const QString &path) {
    return u'"' + path + u'"';
}
