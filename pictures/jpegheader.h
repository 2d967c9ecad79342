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

    bool valid = false;  // a frame header of at least 1 x 1 before the first scan
    QSize size;          // as stored, before the EXIF orientation turns it
    bool exif = false;   // an APP1 segment of EXIF data was read
    int orientation = 1; // its orientation tag (orientation.h); 1 without one
    QList<Component> components;
    bool progressive = false;
    bool arithmetic = false;
    bool lossless = false; // a lossless frame (SOF3, 7, 11, 15), which the reader cannot decode
    int precision = 8;     // bits per sample: the reader decodes 8 only
    // Scans (SOS markers), counted up to one more than the limit the walk was given.
    int scans = 0;
    // The walk reaches the end-of-picture marker: a cut file never does, and the reader would
    // fill its missing rows with grey.
    bool reachedEnd = false;

    // The 8 x 8 blocks of the component that has fewest, each component at its own sampling.
    qint64 fewestComponentBlocks() const;
    // The coefficients that a decoder of several scans keeps for the whole picture at full size,
    // whatever the output scale: 64 of 2 bytes per block, rows and columns padded to the MCU.
    qint64 coefficientBytes() const;
    // Huffman coding spends at least one bit on every block it codes, a flat one too (libjpeg-
    // turbo at its smallest, optimised tables over a flat picture: two bits a block, progressive
    // or not), but a progressive file may leave out the scans of every component but one and
    // still decode: so the floor is a bit for each block of the component with fewest, counted
    // over the whole file. Arithmetic coding has no such floor, so its
    // files pass.
    bool plausible(qint64 fileBytes) const {
        return arithmetic || fileBytes * 8 >= fewestComponentBlocks();
    }
};

// Stops counting scans once more than `scanLimit` are seen.
JpegInfo ReadJpegInfo(const QByteArray &bytes, int scanLimit);
