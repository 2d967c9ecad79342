// Draws every picture of assets/ and images/ from code, so the artwork can be reviewed,
// changed and reproduced like the rest of the source.
//
//   chanyingfang_artwork --out DIR     write DIR/assets/... and DIR/images/...
//   chanyingfang_artwork --check DIR   compare the decoded files under DIR with the drawings;
//                                      exit 1 when one lies beyond the tolerance

#include "artworklist.h"
#include "check.h"

#include <QCoreApplication>
#include <QDir>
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
    const artwork::CheckReport report = artwork::checkArtwork(root, artwork::allArtwork());
    for (const QString &line : report.lines)
        std::printf("%s\n", qPrintable(line));
    return report.passed ? 0 : 1;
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
