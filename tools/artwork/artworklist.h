#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

namespace artwork {

enum class Encoding { Png, Jpeg };

// One file the program writes: its path below the source tree, how to draw its picture and how
// that picture is encoded.
struct Artwork {
    QString path;
    std::function<QImage()> draw;
    Encoding encoding;

    QByteArray render() const;
};

QList<Artwork> allArtwork();

} // namespace artwork
