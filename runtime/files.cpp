#include "runtime/files.h"

#include "runtime/fileerrors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Compiled-in pictures live in memory, where nothing can block or run on.
QByteArray readResource(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes)
        return {};
    return file.readAll();
}

// Reads to the end, but never more than the limit: a reported size of 0 may hide a file whose
// reads never end (some kernel and FUSE files). One byte past the limit refuses the file.
QByteArray readBounded(int fd, qint64 reportedSize) {
    constexpr qint64 FirstChunk = 64 * 1024;
    QByteArray bytes;
    bytes.resize(reportedSize > 0 ? std::min(reportedSize, MaxFileBytes) + 1 : FirstChunk);
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > MaxFileBytes)
                return {};
            bytes.resize(std::min(2 * filled, MaxFileBytes + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {};
        if (got == 0)
            break;
        filled += got;
    }
    if (filled == 0)
        return {};
    bytes.truncate(filled);
    if (bytes.capacity() - filled > FirstChunk)
        bytes.squeeze();
    return bytes;
}
} // namespace

QByteArray ReadFileBytes(const QString &path) {
    if (path.isEmpty())
        return {};
    if (path.startsWith(u':'))
        return readResource(path);
    // Non-blocking, so a FIFO without a writer opens at once; what was opened is then checked on
    // the descriptor, so a path swapped for something else meanwhile reads nothing.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > MaxFileBytes)
        return {};
    // A regular file reads as usual; some network file systems honour the flag with EAGAIN.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return {};
    try {
        return readBounded(fd, status.st_size);
    } catch (const std::bad_alloc &) {
        // More than the memory at hand: refused like any other file that cannot be read.
        return {};
    }
}

namespace {
bool failed(QString *failure, const QString &reason) {
    if (failure)
        *failure = reason;
    return false;
}

// The reason for the system's error number of the call that just failed, else Qt's.
QString lastReason(const QFileDevice &file, int error) {
    return error != 0 ? FileErrorText(error) : file.errorString();
}

// Every byte handed to the kernel, or the reason it took no more. A short count alone carries
// no reason: the write of the rest then fails with the system's.
bool writeAll(QSaveFile &file, const QByteArray &bytes, QString *failure) {
    for (qint64 done = 0; done < bytes.size();) {
        errno = 0;
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return failed(failure, lastReason(file, errno));
        done += written;
    }
    return true;
}
} // namespace

QString SaveTargetRefusal(const QString &path) {
    const QFileInfo existing(path); // follows links: a dangling link names a file still to make
    if (!existing.exists())
        return {};
    // The rename would put a plain file where the node was: as root, in place of /dev/null.
    if (!existing.isFile())
        return QStringLiteral("它不是普通文件");
    // QSaveFile refuses a file that is not writable, but root may write any file: a file marked
    // read-only (no write permission for its owner) is refused here for everyone.
    if (!existing.permissions().testFlag(QFileDevice::WriteOwner))
        return FileErrorText(EACCES);
    return {};
}

bool WriteFileBytes(const QString &path, const QByteArray &bytes, QString *failure) {
    if (path.isEmpty())
        return failed(failure, FileErrorText(ENOENT));
    const QString refusal = SaveTargetRefusal(path);
    if (!refusal.isEmpty())
        return failed(failure, refusal);
    // QSaveFile writes a temporary file beside the target and renames it over the target only on
    // commit; for a link, beside and over the file the link names.
    QSaveFile file(path);
    // Unbuffered: a write the disk refuses fails here. Buffered, the last bytes would reach the
    // disk only inside commit(), which on Qt 6.4 ignores that failure and renames the short
    // temporary file over the old one.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = errno;
        const QString folder = SaveFolderProblem(path);
        return failed(failure, !folder.isEmpty() ? folder : lastReason(file, error));
    }
    bool ok = writeAll(file, bytes, failure);
    // The bytes on the disk before the rename: commit() syncs too, but ignores a failure.
    if (ok && ::fsync(file.handle()) != 0)
        ok = failed(failure, FileErrorText(errno));
    if (!ok) {
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return false;
    }
    errno = 0;
    if (!file.commit())
        return failed(failure, lastReason(file, errno));
    return true;
}
