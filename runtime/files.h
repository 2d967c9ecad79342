#pragma once

#include <QByteArray>
#include <QString>

// Files larger than this are not read: no picture that large could be decoded anyway, and a
// byte set must fit in one QByteArray.
inline constexpr qint64 MaxFileBytes = qint64(512) * 1024 * 1024;

// The whole file as a byte set; an empty one for an empty path, a missing file, anything but a
// regular file (a directory, a FIFO, a device: nothing blocks), a file that may not be read, an
// empty or an oversized file (whatever size it reports) and one too big for the memory at hand.
// Never shows a message. Paths starting with ":" name compiled-in resources.
QByteArray ReadFileBytes(const QString &path);

// Why a save may not write to path, or an empty text when it may: it names nothing yet, or a
// regular file (through a link, too) that is not marked read-only. A folder, a FIFO, a device or
// a socket is never replaced by a file, nor a read-only file, whoever runs the program.
QString SaveTargetRefusal(const QString &path);

// Creates or replaces the file with the byte set. True only when every byte reached the file and
// it was committed; on any failure an existing file keeps its old contents and no temporary file
// is left behind. Nothing is written where SaveTargetRefusal refuses; a link to a regular file
// stays a link, and the file it names receives the bytes.
// On failure, failure (when given) receives the reason in the program's language
// (FileErrorText), naming the folder where the folder is what stands in the way
// (SaveFolderProblem).
bool WriteFileBytes(const QString &path, const QByteArray &bytes, QString *failure = nullptr);
