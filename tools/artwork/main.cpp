// Draws every picture of assets/ and images/ from code, so the artwork can be reviewed,
// changed and reproduced like the rest of the source.
//
//   chanyingfang_artwork --out DIR     write DIR/assets/... and DIR/images/...
//   chanyingfang_artwork --check DIR   compare with the files under DIR; exit 1 on any difference

#include "artworklist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <exception>

namespace {

int usage() {
    std::fputs("usage: chanyingfang_artwork --out DIR | --check SRCDIR\n", stderr);
    return 2;
}

int writeAll(const QDir &root) {
    for (const artwork::Artwork &item : artwork::allArtwork()) {
        const QString path = root.filePath(item.path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(item.render()) < 0 || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

int checkAll(const QDir &root) {
    int differences = 0;
    for (const artwork::Artwork &item : artwork::allArtwork()) {
        QFile file(root.filePath(item.path));
        if (!file.open(QIODevice::ReadOnly)) {
            std::printf("missing: %s\n", qPrintable(item.path));
            ++differences;
        } else if (file.readAll() != item.render()) {
            std::printf("differs: %s\n", qPrintable(item.path));
            ++differences;
        }
    }
    return differences == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    // A core application lets the image writer plug-ins load; no window system is needed.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return usage();
    const QDir root(args.at(2));
    try {
        if (args.at(1) == QLatin1String("--out"))
            return writeAll(root);
        if (args.at(1) == QLatin1String("--check"))
            return checkAll(root);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return usage();
}
