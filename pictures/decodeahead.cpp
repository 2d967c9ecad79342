#include "pictures/decodeahead.h"

#include "runtime/parallel.h"

#include <QMutex>

#include <algorithm>
#include <atomic>
#include <future>
#include <system_error>
#include <thread>
#include <vector>

namespace {
struct Entry {
    QByteArray bytes;
    QSize scaledSize;
    int uses = 0;
    std::shared_future<QImage> result;
};

struct AheadTable {
    QMutex mutex;
    std::vector<Entry> entries;
    std::vector<std::thread> launchers;
    // Lets DecodePicture skip the lock once nothing is pending, which is nearly always.
    std::atomic<bool> pending{false};
};

AheadTable &table() {
    static AheadTable instance;
    return instance;
}
} // namespace

void DecodeAhead(const QVector<PictureAhead> &pictures) {
    if (pictures.isEmpty())
        return;
    // The promises live with the launcher; the table keeps only their futures.
    auto promises = std::make_shared<std::vector<std::promise<QImage>>>(pictures.size());
    AheadTable &t = table();
    const QMutexLocker lock(&t.mutex);
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const PictureAhead &p = pictures[i];
        t.entries.push_back({p.bytes, p.scaledSize, p.uses, (*promises)[i].get_future().share()});
    }
    t.pending = true;
    auto decodeAll = [pictures, promises] {
        RunInParallel(int(pictures.size()), [&](int i) {
            try {
                (*promises)[i].set_value(
                    DecodePictureNow(pictures[i].bytes, pictures[i].scaledSize));
            } catch (...) {
                // Out of memory on this thread: the GUI thread decodes it itself.
                (*promises)[i].set_exception(std::current_exception());
            }
        });
    };
    try {
        t.launchers.emplace_back(std::move(decodeAll));
    } catch (const std::system_error &) {
        // No thread to be had: the promises go unkept with the launcher, so each picture reads
        // as not decoded ahead and is decoded where it is shown.
    }
}

std::optional<QImage> TakeDecodedAhead(const QByteArray &bytes, QSize scaledSize) {
    AheadTable &t = table();
    if (!t.pending)
        return std::nullopt;
    std::shared_future<QImage> result;
    {
        const QMutexLocker lock(&t.mutex);
        const auto found = std::find_if(t.entries.begin(), t.entries.end(), [&](const Entry &e) {
            return e.scaledSize == scaledSize && e.bytes == bytes;
        });
        if (found == t.entries.end())
            return std::nullopt;
        result = found->result;
        if (--found->uses <= 0)
            t.entries.erase(found);
    }
    try {
        return result.get();
    } catch (...) {
        return std::nullopt;
    }
}

void DropDecodesAhead() {
    AheadTable &t = table();
    std::vector<std::thread> launchers;
    {
        const QMutexLocker lock(&t.mutex);
        launchers.swap(t.launchers);
    }
    for (std::thread &launcher : launchers)
        launcher.join();
    const QMutexLocker lock(&t.mutex);
    t.entries.clear();
    t.pending = !t.launchers.empty();
}
