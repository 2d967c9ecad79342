#include "runtime/rundirectory.h"

#include <QDir>

namespace {
QString &runDirectory() {
    static QString directory;
    return directory;
}
} // namespace

QString RunDirectory() {
    return runDirectory();
}

void SetRunDirectory(const QString &directory) {
    QString clean = QDir::cleanPath(directory);
    // The root directory is the one case where cleanPath keeps a trailing separator.
    if (clean == QLatin1String("/"))
        clean.clear();
    runDirectory() = clean;
}
