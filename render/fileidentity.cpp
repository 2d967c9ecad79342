/*
 * Decides whether two paths could lead to one file, leaning towards yes. IdentifyFile takes a
 * snapshot of names and disk identity, and MayBeOneFile compares two snapshots, first by name and
 * then by device and inode.
 */
#include "render/fileidentity.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {
// Links followed at most, as the system follows them.
constexpr int MostLinks = 40;

bool Unsure(const QStringList &names) {
    // A folder's name, not a file's: cannot tell.
    return names.contains(QString()) || names.contains(QStringLiteral(".")) ||
           names.contains(QStringLiteral(".."));
}
} // namespace

FileIdentity IdentifyFile(const QString &path) {
    FileIdentity identity;
    QFileInfo info(path);
    identity.names.push_back(info.fileName());
    // A link a.png to b.png gives both names. The bound also ends a ring of links.
    for (int k = 0; k < MostLinks && info.isSymLink(); ++k) {
        info = QFileInfo(info.symLinkTarget());
        identity.names.push_back(info.fileName());
    }
    struct stat file {};
    // stat follows links, so this is the final target; for a file not yet written it fails and the
    // names alone decide.
    if (::stat(QFile::encodeName(path).constData(), &file) == 0) {
        identity.onDisk = true;
        identity.device = file.st_dev;
        identity.inode = file.st_ino;
    }
    return identity;
}

bool MayBeOneFile(const FileIdentity &a, const FileIdentity &b) {
    if (Unsure(a.names) || Unsure(b.names))
        return true;
    for (const QString &name : a.names) {
        if (b.names.contains(name, Qt::CaseInsensitive))
            return true;
    }
    // Catches hard links with different names. Without the onDisk tests two missing files would
    // match on their zeros.
    return a.onDisk && b.onDisk && a.device == b.device && a.inode == b.inode;
}

bool MayBeOneFile(const QString &a, const QString &b) {
    return MayBeOneFile(IdentifyFile(a), IdentifyFile(b));
}
