#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace artwork {

// One file the program writes: its path below the source tree and how to make its bytes.
struct Artwork {
    QString path;
    std::function<QByteArray()> render;
};

QList<Artwork> allArtwork();

} // namespace artwork
