#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

// What a JPEG file's marker segments say about its first picture, read once by walking the
// segments by their lengths (so that bytes inside metadata are not taken for markers) and
// consulted by every check.
struct JpegInfo {
    struct Component {
        int horizontal = 1, vertical = 1; // sampling factors
    };

    bool valid = false; // a frame header of at least 1 x 1 before the first scan
    QSize size;
    QList<Component> components;
    bool progressive = false;
    bool arithmetic = false;
    // Scans (SOS markers), counted up to one more than the limit the walk was given.
    int scans = 0;
    // The walk reaches the end-of-picture marker: a cut file never does, and the reader would
    // fill its missing rows with grey.
    bool reachedEnd = false;

    // 8 x 8 blocks over every component, each at its own sampling.
    qint64 blocks() const;
    // The coefficients that a decoder of several scans keeps for the whole picture at full size,
    // whatever the output scale: 64 of 2 bytes per block, rows and columns padded to the MCU.
    qint64 coefficientBytes() const;
    // Huffman coding spends at least one bit on every block; arithmetic coding has no such
    // floor, so its files pass.
    bool plausible(qint64 fileBytes) const { return arithmetic || fileBytes * 8 >= blocks(); }
};

// Stops counting scans once more than `scanLimit` are seen.
JpegInfo ReadJpegInfo(const QByteArray &bytes, int scanLimit);
