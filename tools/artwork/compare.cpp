/*
 * Measures how far two encoded pictures lie apart once decoded. Both are brought to one pixel
 * format, checked for being comparable at all, and then walked in blocks, which yields per-pixel
 * counts and per-block averages in a single pass. The pixel figures catch strong local changes,
 * while the block averages catch a slight shift that runs the same way over an area.
 */
#include "compare.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace artwork {
namespace {

constexpr int kBlock = 8;

struct Decoded {
    QImage image;
    QByteArray format;
};

Decoded decode(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The buffer carries no file name, so the format is found from the content; PNG data stored
    // under a .jpg name is still read as PNG.
    QImageReader reader(&buffer);
    Decoded decoded;
    decoded.format = reader.format();
    // A failed read gives a null image, which stays null through the conversion. Premultiplying
    // makes all fully transparent pixels equal, whatever colour they had.
    decoded.image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return decoded;
}

QString sizeText(QSize size) {
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// An empty result means the two can be compared. Decoding is tested first, because the format and
// size of a null image say nothing useful.
QString whyIncomparable(const Decoded &was, const Decoded &now) {
    if (was.image.isNull())
        return QStringLiteral("the committed file does not decode");
    if (now.image.isNull())
        return QStringLiteral("the drawing does not decode");
    if (was.format != now.format)
        return QStringLiteral("committed as %1, drawn as %2")
            .arg(QString::fromLatin1(was.format), QString::fromLatin1(now.format));
    if (was.image.size() != now.image.size())
        return QStringLiteral("committed %1, drawn %2")
            .arg(sizeText(was.image.size()), sizeText(now.image.size()));
    return {};
}

using Channels = std::array<int, 4>;

Channels channelDifferences(QRgb a, QRgb b) {
    return {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b), qAlpha(a) - qAlpha(b)};
}

// One block's pixels into `difference`; returns the block's sums of differences by channel.
Channels compareBlock(const QImage &was, const QImage &now, QRect block,
                      PictureDifference &difference) {
    // The sums keep their signs, so noise cancels out: +3 and -3 add to 0, while +3 and +3 add to
    // 6.
    Channels sums{};
    for (int y = block.top(); y <= block.bottom(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(was.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(now.constScanLine(y));
        for (int x = block.left(); x <= block.right(); ++x) {
            const Channels channels = channelDifferences(a[x], b[x]);
            // A pixel's level is its largest difference in a single channel, not a total over the
            // four.
            int level = 0;
            for (int c = 0; c < 4; ++c) {
                sums[c] += channels[c];
                level = std::max(level, std::abs(channels[c]));
            }
            // Each comparison adds 0 or 1. A level equal to the tolerance is still within it.
            difference.pixels += level > 0;
            difference.pixelsBeyond += level > difference.tolerance.pixel;
            difference.maxLevel = std::max(difference.maxLevel, level);
        }
    }
    return sums;
}

} // namespace

PictureDifference comparePictures(const QByteArray &committed, const QByteArray &drawn) {
    const Decoded was = decode(committed);
    const Decoded now = decode(drawn);
    PictureDifference difference;
    // Must be set before the blocks are compared, since compareBlock reads the tolerance from
    // here. Other formats keep the default.
    if (was.format == "jpeg")
        difference.tolerance = kJpegTolerance;
    difference.problem = whyIncomparable(was, now);
    if (!difference.problem.isEmpty())
        return difference;
    const QRect whole = was.image.rect();
    for (int top = 0; top < whole.height(); top += kBlock) {
        for (int left = 0; left < whole.width(); left += kBlock) {
            // Clips blocks at the right and bottom edges: in a picture 260 wide the last block
            // starts at 256 and is 4 wide.
            const QRect block = QRect(left, top, kBlock, kBlock) & whole;
            const Channels sums = compareBlock(was.image, now.image, block, difference);
            double mean = 0;
            // Divides by the clipped block's own pixel count and keeps the worst channel. If red
            // is 2 higher in all 64 pixels, the sum is 128 and the mean 2.
            for (const int sum : sums)
                mean = std::max(mean, std::abs(double(sum)) / (block.width() * block.height()));
            difference.blocksBeyond += mean > difference.tolerance.blockMean;
            difference.maxBlockMean = std::max(difference.maxBlockMean, mean);
        }
    }
    return difference;
}

} // namespace artwork
