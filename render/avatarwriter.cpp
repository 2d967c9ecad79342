#include "render/avatarwriter.h"

#include "runtime/fileproblem.h"
#include "runtime/files.h"

#include <QFileInfo>
#include <QThread>

#include <sys/stat.h>

#include <algorithm>

namespace {
// Links followed at most, as the system follows them.
constexpr int MostLinks = 40;

// The names a path may reach its file by: its own, and that of every link on the way.
QStringList NamesOf(const QString &path) {
    QStringList names;
    QFileInfo info(path);
    names.push_back(info.fileName());
    for (int k = 0; k < MostLinks && info.isSymLink(); ++k) {
        info = QFileInfo(info.symLinkTarget());
        names.push_back(info.fileName());
    }
    return names;
}

bool SameFileOnDisk(const QString &a, const QString &b) {
    struct stat first {
    }, second{};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}
} // namespace

QString WriteAvatar(const QImage &canvas, PictureFormat format, const QString &out) {
    const QByteArray bytes = EncodePicture(canvas, format);
    if (bytes.isEmpty())
        return QStringLiteral("the avatar could not be encoded");
    QString failure;
    if (!WriteFileBytes(out, bytes, &failure))
        return QStringLiteral("%1: %2").arg(Quoted(out), failure);
    return {};
}

bool MayBeOneFile(const QString &a, const QString &b) {
    const QStringList first = NamesOf(a), second = NamesOf(b);
    // A folder's name, not a file's: cannot tell.
    const auto unsure = [](const QStringList &names) {
        return names.contains(QString()) || names.contains(QStringLiteral(".")) ||
               names.contains(QStringLiteral(".."));
    };
    if (unsure(first) || unsure(second))
        return true;
    for (const QString &name : first) {
        if (second.contains(name, Qt::CaseInsensitive))
            return true;
    }
    return SameFileOnDisk(a, b);
}

AvatarWriter::AvatarWriter() : inFlight(std::max(2, QThread::idealThreadCount())) {}

AvatarWriter::~AvatarWriter() {
    finish();
}

void AvatarWriter::write(const QString &out, std::function<QString()> work, Outcome done) {
    // Two writes into one file land in the order they were given.
    finishWritesRead([&](const QString &earlier) { return MayBeOneFile(earlier, out); });
    while (int(entries.size()) >= inFlight)
        finishOldest();
    entries.push_back({out, Pending<QString>(std::move(work)), {}, std::move(done)});
}

void AvatarWriter::skip(const QString &problem, Outcome done) {
    entries.push_back({{}, {}, problem, std::move(done)});
}

void AvatarWriter::finishWritesRead(const std::function<bool(const QString &out)> &mayBeRead) {
    const auto last = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry &entry) {
        return !entry.problem.isNull() && mayBeRead(entry.out);
    });
    for (auto left = std::distance(last, entries.rend()); left > 0; --left)
        finishOldest();
}

void AvatarWriter::finish() {
    while (!entries.empty())
        finishOldest();
}

void AvatarWriter::finishOldest() {
    Entry entry = std::move(entries.front());
    entries.pop_front();
    const QString problem = entry.problem.isNull() ? entry.known : entry.problem.take();
    if (entry.done)
        entry.done(problem);
}
