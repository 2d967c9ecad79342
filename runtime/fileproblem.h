#pragma once

#include <QString>

// Why a file read as nothing (ReadFileBytes gave an empty byte set), in a few words for a line on
// standard error: "no such file", "it is a folder", "permission denied" …
QString ReadProblem(const QString &path);

// The path in double quotes, as the command line's messages name a file.
QString Quoted(const QString &path);
