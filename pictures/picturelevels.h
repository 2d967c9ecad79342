#pragma once

#include "pictures/scalablepicture.h"

#include <QByteArray>
#include <QCache>
#include <QSize>

#include <functional>
#include <mutex>
#include <optional>

// The decodes that pictures are shown from, kept for the next time: a photo typed larger and
// back, or undone and redone, decodes each size once; the lines of a batch that share a photo or
// an excavator decode it once. Kept by the bytes they were decoded from and their size, the
// least recently used dropped first once their pixels pass the budget. Safe on any thread.
class PictureLevels {
public:
    static constexpr qint64 DefaultBudgetBytes = qint64(256) << 20;
    explicit PictureLevels(qint64 budgetBytes = DefaultBudgetBytes);
    PictureLevels(const PictureLevels &) = delete;
    PictureLevels &operator=(const PictureLevels &) = delete;

    using Decoder = std::function<ScalablePicture(const QByteArray &bytes)>;
    // The bytes as decode decodes them for a first size (such as DecodePhoto for the photo's
    // box): kept, or decoded now and kept. A null picture (bytes that do not decode) is not kept.
    ScalablePicture first(const QByteArray &bytes, QSize firstSize, const Decoder &decode);

    // The picture with the decode that serves `shown` (ScalablePicture::decodedFor): kept, scaled
    // from its whole decode where that is kept and the reader cannot decode it reduced, or decoded
    // now; and kept.
    ScalablePicture at(const ScalablePicture &picture, QSize shown);
    // The same when that decode is kept or the picture serves already; nothing otherwise.
    std::optional<ScalablePicture> kept(const ScalablePicture &picture, QSize shown) const;
    // Keeps the picture's own decode, for whoever shows its bytes at a size it serves.
    void keep(const ScalablePicture &picture);

    // picture.scaledDown(size), kept: an excavator fitted into the canvas line after line is
    // scaled once.
    QImage scaledDown(const ScalablePicture &picture, QSize size);
    // The same for a part of the decode (its pixels): a framed photo.
    QImage scaledDown(const ScalablePicture &picture, const QRect &part, QSize size);

private:
    enum class Role { First, Decode, Scaled };
    struct Key {
        quint64 content;
        QSize size;
        Role role;
        QSize from = {}; // for a scaled copy: the decode it was scaled from
        QRect part = {}; // and the part of it
        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &key, size_t seed = 0) {
            return qHashMulti(seed, key.content, key.size.width(), key.size.height(), int(key.role),
                              key.from.width(), key.from.height());
        }
    };
    struct Kept {
        QByteArray bytes; // the key stands for the content; the bytes tell for certain
        ScalablePicture picture;
    };
    std::optional<ScalablePicture> find(const Key &key, const QByteArray &bytes) const;
    void insert(const Key &key, const QByteArray &bytes, const ScalablePicture &picture);

    mutable std::mutex mutex;
    mutable QCache<Key, Kept> decodes;
};
