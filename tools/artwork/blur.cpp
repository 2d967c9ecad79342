/*
 * Blurs a picture with repeated box averages, first along its rows and then down its columns, in
 * three rounds. Both directions share one line routine, which differs only in the spacing between
 * neighbouring pixels, and one scratch buffer.
 */
#include "blur.h"

#include <algorithm>
#include <array>
#include <vector>

namespace artwork {
namespace {

using Pixel = std::array<int, 4>;

Pixel unpack(QRgb c) {
    return {qRed(c), qGreen(c), qBlue(c), qAlpha(c)};
}

// One running-sum box pass over `count` pixels spaced `step` apart.
void boxLine(QRgb *line, int count, int step, int radius, std::vector<QRgb> &scratch) {
    // Results overwrite the line in place, so the averages must read from this copy of the
    // original pixels.
    scratch.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        scratch[static_cast<size_t>(i)] = line[i * step];
    auto at = [&](int i) {
        return unpack(scratch[static_cast<size_t>(std::clamp(i, 0, count - 1))]);
    };
    const int window = 2 * radius + 1;
    Pixel sum{0, 0, 0, 0};
    // Primes the sum for pixel 0; indexes below 0 repeat the first pixel.
    for (int i = -radius; i <= radius; ++i) {
        const Pixel p = at(i);
        for (int k = 0; k < 4; ++k)
            sum[k] += p[k];
    }
    for (int i = 0; i < count; ++i) {
        // Adding half the window rounds to nearest: with radius 1, a sum of 5 gives (5 + 1) / 3 =
        // 2.
        line[i * step] = qRgba((sum[0] + window / 2) / window, (sum[1] + window / 2) / window,
                               (sum[2] + window / 2) / window, (sum[3] + window / 2) / window);
        const Pixel in = at(i + radius + 1);
        const Pixel out = at(i - radius);
        for (int k = 0; k < 4; ++k)
            sum[k] += in[k] - out[k];
    }
}

} // namespace

QImage blurred(const QImage &source, int radius) {
    // Premultiplied colours keep transparent pixels from tinting their neighbours in the average.
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius <= 0)
        return image;
    // Three passes of half the radius each give a smooth bell instead of a hard box.
    const int passRadius = std::max(1, radius / 2);
    std::vector<QRgb> scratch;
    // The step down a column counts pixels, not bytes, and includes any row padding.
    const int stride = static_cast<int>(image.bytesPerLine() / 4);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < image.height(); ++y)
            boxLine(reinterpret_cast<QRgb *>(image.scanLine(y)), image.width(), 1, passRadius,
                    scratch);
        auto *bits = reinterpret_cast<QRgb *>(image.bits());
        for (int x = 0; x < image.width(); ++x)
            boxLine(bits + x, image.height(), stride, passRadius, scratch);
    }
    return image;
}

} // namespace artwork
