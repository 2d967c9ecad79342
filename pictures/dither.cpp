/*
 * Reduces an image to palette indices in one pass, handing each pixel's colour error on to
 * neighbours not yet visited. One row of running totals serves the current row and another
 * collects for the row below. They change places after each row.
 */
#include "pictures/dither.h"

#include "pictures/nearestcolour.h"

#include <algorithm>

std::vector<uchar> DitherToPalette(const QImage &image, const std::vector<QRgb> &palette) {
    // An index has to fit a uchar.
    if (image.isNull() || palette.empty() || palette.size() > 256)
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width();
    const int height = rgb.height();
    const NearestColour nearest(palette);
    std::vector<uchar> indices(size_t(width) * size_t(height));

    // The error owed to this row and the next, in sixteenths (rounded by an arithmetic shift, a
    // floor), with a spare pixel at either end so that the edges need no tests.
    const size_t stride = 3 * size_t(width + 2);
    std::vector<int> owed(stride), next(stride);
    for (int y = 0; y < height; ++y) {
        const uchar *px = rgb.constScanLine(y);
        uchar *out = indices.data() + size_t(y) * size_t(width);
        const bool forwards = y % 2 == 0;
        const int step = forwards ? 1 : -1;
        for (int i = 0; i < width; ++i) {
            const int x = forwards ? i : width - 1 - i;
            int *here = owed.data() + 3 * size_t(x + 1);
            // Adding 8 before the shift rounds to the nearest: 24 owed makes (24 + 8) >> 4 = 2,
            // and -24 makes -1.
            int wanted[3];
            for (int c = 0; c < 3; ++c)
                wanted[c] = std::clamp(px[3 * x + c] + ((here[c] + 8) >> 4), 0, 255);
            const int k = nearest.find(wanted[0], wanted[1], wanted[2]);
            out[x] = uchar(k);
            const int got[3] = {qRed(palette[size_t(k)]), qGreen(palette[size_t(k)]),
                                qBlue(palette[size_t(k)])};
            int *below = next.data() + 3 * size_t(x + 1);
            for (int c = 0; c < 3; ++c) {
                // Measured from the clamped value, so what the clamp cut off is not passed on. An
                // error of 10 adds 70, 30, 50 and 10, together its 160 sixteenths.
                const int error = wanted[c] - got[c];
                here[3 * step + c] += 7 * error;
                below[-3 * step + c] += 3 * error;
                below[c] += 5 * error;
                below[3 * step + c] += error;
            }
        }
        // After the swap next holds the finished row's spent totals, which must be cleared before
        // it collects again.
        owed.swap(next);
        std::fill(next.begin(), next.end(), 0);
    }
    return indices;
}
