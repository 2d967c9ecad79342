#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>

// What a GIF file says about its logical screen and its first frame, read once and consulted by
// every check. The first frame's LZW codes are walked (without decoding a pixel) to count the
// pixels they give, as the reader that then decodes them counts.
struct GifHeader {
    bool valid = false; // a GIF signature, a screen descriptor and a first frame
    QSize screen;
    QRect frame;
    int lzwCodeSize = 0;     // the first frame's minimum code size: 2 to 8 in a valid file
    qint64 dataBytes = 0;    // the first frame's LZW data, without the sub-block lengths
    qint64 pixels = 0;       // given by the first frame's codes, counted up to the frame's area
    bool terminated = false; // the first frame's data sub-blocks end inside the bytes
    // A whole first frame: a code size of 2 to 8 (the reader leaves the picture uninitialised
    // for others), data that ends inside the bytes and codes that give every pixel of the frame
    // (the reader leaves the rest transparent without a word).
    bool complete() const {
        return valid && terminated && lzwCodeSize >= 2 && lzwCodeSize <= 8 &&
               pixels >= qint64(frame.width()) * frame.height();
    }
    // The most pixels codes of this size could give from this much data: no code is shorter than
    // the minimum code size plus one bit, none gives more than 4096 pixels.
    qint64 mostPixels() const {
        return lzwCodeSize > 0 ? dataBytes * 8 / (lzwCodeSize + 1) * 4096 : 0;
    }
};

GifHeader ReadGifHeader(const QByteArray &bytes);
