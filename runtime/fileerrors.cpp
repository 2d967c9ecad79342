/*
 * Words file failures for the user in Chinese. FileErrorText maps an error number to a text, and
 * SaveFolderProblem examines a target's folder before a save, naming the first bad part of the
 * path and falling back on FileErrorText for rarer causes. An empty result means no problem was
 * found.
 */
#include "runtime/fileerrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <iterator>

#include <unistd.h>

namespace {
struct ErrorText {
    int error;
    const char *text;
};

// The failures a save meets; any other keeps the system's text.
const ErrorText ErrorTexts[] = {
    {ENOENT, "文件或文件夹不存在"}, {ENOTDIR, "路径中有一项不是文件夹"},
    {EACCES, "权限被拒绝"},         {EPERM, "不允许这样操作"},
    {EROFS, "磁盘是只读的"},        {ENOSPC, "磁盘空间不足"},
    {EDQUOT, "超出了磁盘配额"},     {EFBIG, "文件太大"},
    {EIO, "读写磁盘时出错"},        {EISDIR, "它是一个文件夹"},
    {ENAMETOOLONG, "文件名太长"},   {ELOOP, "符号链接的层次太多"},
    {EMFILE, "打开的文件太多"},     {ENFILE, "打开的文件太多"},
    {ENOMEM, "内存不足"},           {EBUSY, "文件正被占用"},
    {ETXTBSY, "文件正被占用"},      {EINVAL, "文件名无效"},
    {EXDEV, "不能跨磁盘移动文件"},
};

QString quotedFolder(const QString &folder) {
    return QStringLiteral("文件夹“%1”").arg(QDir::toNativeSeparators(folder));
}
} // namespace

QString FileErrorText(int error) {
    for (const ErrorText &known : ErrorTexts) {
        if (known.error == error)
            return QString::fromUtf8(known.text);
    }
    // Numbers outside the table get the system's own wording, so the result may be in another
    // language.
    return qt_error_string(error);
}

QString SaveFolderProblem(const QString &path) {
    const QString folder = QFileInfo(path).absolutePath();
    // The first part of the path that is missing or no folder: what the user must mend.
    QString reached = QDir::rootPath();
    // For /home/a/b/c.png with a missing, /home passes and /home/a is reported, not the deeper
    // /home/a/b. A file directly under the root skips the loop.
    for (const QString &part : folder.split(u'/', Qt::SkipEmptyParts)) {
        const QString next = QDir(reached).filePath(part);
        const QFileInfo info(next);
        if (!info.exists())
            return quotedFolder(next) + QStringLiteral("不存在");
        if (!info.isDir())
            return QStringLiteral("“%1”不是文件夹").arg(QDir::toNativeSeparators(next));
        reached = next;
    }
    // Creating a file in a folder takes both write and search permission on it.
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0)
        return {};
    // errno still belongs to access here; another system call put in between could replace it.
    switch (errno) {
    case EACCES:
    case EPERM:
        return QStringLiteral("没有在%1中保存文件的权限").arg(quotedFolder(folder));
    case EROFS:
        return quotedFolder(folder) + QStringLiteral("在只读的磁盘上");
    default:
        return FileErrorText(errno);
    }
}
