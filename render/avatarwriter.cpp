/*
 * Keeps a queue of avatar writes under way and settles it from the front. write and skip append an
 * entry, and entries leave through finishOldest alone, which takes the oldest problem and then
 * calls that entry's outcome, so outcomes follow the order given. The queue has no lock: one
 * thread must make these calls.
 */
#include "render/avatarwriter.h"

#include "runtime/fileproblem.h"
#include "runtime/files.h"

#include <QThread>

#include <algorithm>

QString WriteAvatar(const QImage &canvas, PictureFormat format, const QString &out) {
    const QByteArray bytes = EncodePicture(canvas, format);
    // An empty array is the sign that encoding failed; leaving here keeps the file at out
    // untouched.
    if (bytes.isEmpty())
        return QStringLiteral("the avatar could not be encoded");
    QString failure;
    if (!WriteFileBytes(out, bytes, &failure))
        return QStringLiteral("%1: %2").arg(Quoted(out), failure);
    return {};
}

AvatarWriter::AvatarWriter() : inFlight(std::max(2, 4 * QThread::idealThreadCount())) {}

AvatarWriter::~AvatarWriter() {
    finish();
}

void AvatarWriter::write(const QString &out, std::function<QString()> work, Outcome done) {
    // Two writes into one file land in the order they were given.
    const FileIdentity identity = IdentifyFile(out);
    finishWritesRead({identity});
    // With 8 cores inFlight is 32, so a write that finds 32 entries first finishes the oldest.
    // Skipped lines count too.
    while (int(entries.size()) >= inFlight)
        finishOldest();
    entries.push_back({identity, Pending<QString>(std::move(work)), {}, std::move(done)});
}

void AvatarWriter::skip(const QString &problem, Outcome done) {
    entries.push_back({{}, {}, problem, std::move(done)});
}

void AvatarWriter::finishWritesRead(const QList<FileIdentity> &read) {
    // Searched from the back: with five entries and the last match at index 2, the distance is 3
    // and the front three are finished. Without a match it is 0.
    const auto last = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry &entry) {
        return !entry.problem.isNull() &&
               std::any_of(read.cbegin(), read.cend(),
                           [&](const FileIdentity &file) { return MayBeOneFile(file, entry.out); });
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
    // Off the queue before the outcome runs, so an outcome never finds its own entry still
    // waiting.
    entries.pop_front();
    const QString problem = entry.problem.isNull() ? entry.known : entry.problem.take();
    if (entry.done)
        entry.done(problem);
}
