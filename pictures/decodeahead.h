#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QVector>

#include <optional>

// Pictures decoded ahead of need on worker threads: a later DecodePicture of the same bytes at
// the same size takes the result instead of decoding again. Start-up uses it so that the first
// frame's pictures decode while the window is being built. The decoder is deterministic, so a
// taken result is exactly what DecodePicture would have returned.
struct PictureAhead {
    QByteArray bytes;
    QSize scaledSize;
    int uses = 1; // how many DecodePicture calls this one decode serves
};

// Queues the decodes, in order, on worker threads and returns at once.
void DecodeAhead(const QVector<PictureAhead> &pictures);
// The result for bytes at scaledSize if one was decoded ahead (waiting for it if it is still
// being decoded); each result serves its number of uses.
std::optional<QImage> TakeDecodedAhead(const QByteArray &bytes, QSize scaledSize);
// Waits for the workers and drops what was not taken.
void DropDecodesAhead();

// The decoder itself, without the look-up: what the workers run.
QImage DecodePictureNow(const QByteArray &bytes, QSize scaledSize);
