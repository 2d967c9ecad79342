#pragma once

#include <QByteArray>
#include <QString>

namespace artwork {

// How far, in levels of 255, a committed picture may lie from what the program draws now.
// Rendering differs by a level here and there from one machine to another (processor, library
// builds). A JPEG encoded again from such a drawing can move a quantised coefficient by one
// step, which spreads up to about 20 levels over the pixels of its 8 x 8 block but leaves the
// block's mean within 3 levels; the mean holds JPEGs to a change of a few levels over any block.
// A changed shape moves an edge or a colour by far more than either allows.
struct Tolerance {
    int pixel;     // any channel of one pixel
    int blockMean; // the mean difference of a channel over an 8 x 8 block
};
inline constexpr Tolerance kLosslessTolerance{4, 4};
inline constexpr Tolerance kJpegTolerance{24, 4};

// What tells two encoded pictures apart once both are decoded. Pixels are compared
// premultiplied, so a colour under full transparency counts for nothing.
struct PictureDifference {
    QString problem; // non-empty when the two cannot be compared: undecodable, sizes differ
    Tolerance tolerance = kLosslessTolerance; // by the committed file's format
    int pixels = 0;                           // pixels with any channel off
    int pixelsBeyond = 0;                     // pixels with a channel off beyond the tolerance
    int maxLevel = 0;                         // the largest difference of one channel
    int blocksBeyond = 0;                     // blocks whose mean lies beyond the tolerance
    double maxBlockMean = 0;                  // the largest mean difference over a block

    bool withinTolerance() const {
        return problem.isEmpty() && pixelsBeyond == 0 && blocksBeyond == 0;
    }
};

// The committed bytes against the bytes encoded now.
PictureDifference comparePictures(const QByteArray &committed, const QByteArray &drawn);

} // namespace artwork
