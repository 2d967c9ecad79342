#pragma once

#include <QString>

// Why a file operation failed, in the program's language: the system's error number in a few
// Chinese words ("磁盘空间不足", "权限被拒绝" …); the system's own text for a number without one.
QString FileErrorText(int error);

// Why no file can be made at path because of its folder, naming the folder: one that does not
// exist ("文件夹“/a/b”不存在"), a part of the path that is no folder, a folder that may not be
// written or lies on a read-only disk. Empty when the folder would take a new file.
QString SaveFolderProblem(const QString &path);
