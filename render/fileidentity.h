#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// What tells a path's file from others: the names it reaches its file by (its own and that of
// every link on the way), and the file on disk when there is one. Looked up once, so that a batch
// line compares its files with those of the writes under way without asking the disk again.
struct FileIdentity {
    QStringList names;
    bool onDisk = false;
    dev_t device = 0;
    ino_t inode = 0;
};
FileIdentity IdentifyFile(const QString &path);

// Whether two paths may name one file: the same name in any letter case (a folder may be
// reached by a link, or a file system may not tell case), after following links to files, or
// one file under two names. True whenever it cannot tell; false only when they cannot be.
bool MayBeOneFile(const FileIdentity &a, const FileIdentity &b);
bool MayBeOneFile(const QString &a, const QString &b);
