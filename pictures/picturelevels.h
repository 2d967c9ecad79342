#pragma once

#include "pictures/scalablepicture.h"

#include <QCache>
#include <QSize>

#include <mutex>
#include <optional>

// The decodes that pictures are shown from, kept for the next time they are shown at such a
// size: a photo typed larger and back, or undone and redone, decodes each size once. Kept by
// the bytes they were decoded from and their size, the least recently used dropped first once
// their pixels pass the budget. Safe on any thread.
class PictureLevels {
public:
    static constexpr qint64 DefaultBudgetBytes = qint64(256) << 20;
    explicit PictureLevels(qint64 budgetBytes = DefaultBudgetBytes);
    PictureLevels(const PictureLevels &) = delete;
    PictureLevels &operator=(const PictureLevels &) = delete;

    // The picture with the decode that serves `shown` (ScalablePicture::decodedFor): kept, or
    // decoded now and kept.
    ScalablePicture at(const ScalablePicture &picture, QSize shown);
    // The same when that decode is kept or the picture serves already; nothing otherwise.
    std::optional<ScalablePicture> kept(const ScalablePicture &picture, QSize shown) const;
    // Keeps the picture's own decode, for whoever shows its bytes at a size it serves.
    void keep(const ScalablePicture &picture);

private:
    struct Key {
        quint64 content;
        QSize size;
        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &key, size_t seed = 0) {
            return qHashMulti(seed, key.content, key.size.width(), key.size.height());
        }
    };
    struct Decode {
        QByteArray bytes; // the key stands for the content; the bytes tell for certain
        QImage picture;
    };
    std::optional<ScalablePicture> find(const ScalablePicture &picture, QSize decodeSize) const;

    mutable std::mutex mutex;
    mutable QCache<Key, Decode> decodes;
};
