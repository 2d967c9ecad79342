#pragma once

#include "pictures/encoders.h"
#include "render/fileidentity.h"
#include "runtime/parallel.h"

#include <QImage>
#include <QString>

#include <deque>
#include <functional>

// Encodes the captured canvas in the format and writes it to out through the safe write; empty
// when it was written, otherwise why not (then nothing was written). Safe on any thread.
QString WriteAvatar(const QImage &canvas, PictureFormat format, const QString &out);

// The avatars of a batch, each drawn, encoded and written on the worker pool while the next ones
// are given, their outcomes handed back strictly in the order they were given, as if each had
// been written at its own turn. At most a few for each core are under way at once (enough that a
// slow line does not leave the cores idle behind it); a further one waits for the oldest.
class AvatarWriter {
public:
    // Called on the caller's thread with the line's outcome: empty when it was written.
    using Outcome = std::function<void(const QString &problem)>;

    AvatarWriter();
    // Finishes every write and hands every outcome back.
    ~AvatarWriter();
    AvatarWriter(const AvatarWriter &) = delete;
    AvatarWriter &operator=(const AvatarWriter &) = delete;

    // work draws and writes the avatar into out and says why not (empty when written); it runs
    // on a pool thread, or here when none could start, after every earlier write into out.
    void write(const QString &out, std::function<QString()> work, Outcome done);
    // A line that writes nothing (its problem is known): handed back in its turn.
    void skip(const QString &problem, Outcome done);
    // Before the files are read: finishes, in order, every write up to the last one into a file
    // that may be one of them, so the reader sees what the earlier lines wrote.
    void finishWritesRead(const QList<FileIdentity> &read);
    void finish();

private:
    struct Entry {
        FileIdentity out;
        Pending<QString> problem;
        QString known; // the outcome of a line without a write
        Outcome done;
    };
    void finishOldest();

    std::deque<Entry> entries;
    const int inFlight;
};
