// Writes the fuzzers' starting corpora, made here rather than downloaded: every bad-picture case
// small enough to mutate, and number texts in ASCII and full width.

#include "badpictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

constexpr qsizetype MaxSeedBytes = 64 * 1024;

bool Write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv); // the JPEG writer is a plugin, found through it
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds DECODE_DIR TOINTEGER_DIR\n");
        return 2;
    }
    const QString decodeDir = QString::fromLocal8Bit(argv[1]);
    const QString textDir = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(decodeDir) || !QDir().mkpath(textDir))
        return 1;
    int k = 0;
    for (const badpictures::Case &c : badpictures::Corpus()) {
        if (c.node != badpictures::Node::File || c.bytes.isEmpty() || c.bytes.size() > MaxSeedBytes)
            continue;
        if (!Write(QStringLiteral("%1/%2").arg(decodeDir).arg(++k, 3, 10, QChar(u'0')), c.bytes))
            return 1;
    }
    const QStringList texts = {"0",
                               "12",
                               "-3",
                               "+7",
                               "  42",
                               "\t\n-9x",
                               "2147483647",
                               "2147483648",
                               "-2147483648",
                               "4294967296",
                               "99999999999999999999",
                               "３.７",
                               "＋１２",
                               "　－５",
                               "12abc",
                               "",
                               "abc",
                               "--1",
                               "- 1"};
    k = 0;
    for (const QString &text : texts)
        if (!Write(QStringLiteral("%1/%2").arg(textDir).arg(++k, 3, 10, QChar(u'0')),
                   text.toUtf8()))
            return 1;
    return 0;
}
