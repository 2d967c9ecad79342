#include "runtime/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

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

namespace {
bool failed(QString *failure, const QString &reason) {
    if (failure)
        *failure = reason;
    return false;
}

// Every byte handed to the kernel, or the reason it took no more. A short count alone carries
// no reason: the write of the rest then fails with the system's.
bool writeAll(QSaveFile &file, const QByteArray &bytes, QString *failure) {
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return failed(failure, file.errorString());
        done += written;
    }
    return true;
}
} // namespace

bool WriteFileBytes(const QString &path, const QByteArray &bytes, QString *failure) {
    if (path.isEmpty())
        return failed(failure, qt_error_string(ENOENT));
    // QSaveFile writes a temporary file beside the target and renames it only on commit; it also
    // refuses to replace an existing file that is not writable. Root may write any file, so a
    // file marked read-only (no write permission for its owner) is refused here as well.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.permissions().testFlag(QFileDevice::WriteOwner))
        return failed(failure, qt_error_string(EACCES));
    QSaveFile file(path);
    // Unbuffered: a write the disk refuses fails here. Buffered, the last bytes would reach the
    // disk only inside commit(), which on Qt 6.4 ignores that failure and renames the short
    // temporary file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(failure, file.errorString());
    bool ok = writeAll(file, bytes, failure);
    // The bytes on the disk before the rename: commit() syncs too, but ignores a failure.
    if (ok && ::fsync(file.handle()) != 0)
        ok = failed(failure, qt_error_string(errno));
    if (!ok) {
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return false;
    }
    if (!file.commit())
        return failed(failure, file.errorString());
    return true;
}
