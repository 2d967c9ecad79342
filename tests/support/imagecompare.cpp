/*
 * Measures how far two images lie apart, or how rich one image is, by walking the pixels line by
 * line. The comparisons of whole images first convert both pictures to one common format, so that
 * a different storage format does not count as a difference. The tolerance checks and the mean
 * difference share one measure, the largest of the four channel differences, while the
 * signal-to-noise ratio squares the colour channels one by one.
 */
#include "support/imagecompare.h"

#include <QSet>

#include <cmath>
#include <cstdlib>

namespace support {

namespace {
// The largest channel decides, not the sum: (10, 20, 30) against (12, 15, 30) with equal alpha
// gives 5.
int channelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}
} // namespace

bool ColourNear(QRgb actual, const QColor &expected, int tolerance) {
    return channelDifference(actual, expected.rgba()) <= tolerance;
}

QString ImageMismatch(const QImage &actual, const QImage &expected, int tolerance) {
    if (actual.size() != expected.size())
        return QStringLiteral("sizes differ: %1 x %2 against %3 x %4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int worst = 0;
    QPoint worstAt;
    qsizetype beyond = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int difference = channelDifference(p[x], q[x]);
            // Adds one for a pixel beyond the tolerance. This count decides the result; the worst
            // difference is kept for the message.
            beyond += difference > tolerance;
            if (difference > worst) {
                worst = difference;
                worstAt = QPoint(x, y);
            }
        }
    }
    if (beyond == 0)
        return {};
    return QStringLiteral("%1 pixels differ by more than %2 levels; the largest difference, %3 "
                          "levels, at %4, %5: %6 against %7")
        .arg(beyond)
        .arg(tolerance)
        .arg(worst)
        .arg(worstAt.x())
        .arg(worstAt.y())
        .arg(QColor::fromRgba(a.pixel(worstAt)).name(QColor::HexArgb),
             QColor::fromRgba(b.pixel(worstAt)).name(QColor::HexArgb));
}

double Psnr(const QImage &actual, const QImage &expected) {
    const QImage a = actual.convertToFormat(QImage::Format_RGB888);
    const QImage b = expected.convertToFormat(QImage::Format_RGB888);
    double squares = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *p = a.constScanLine(y);
        const uchar *q = b.constScanLine(y);
        // RGB888 holds three bytes a pixel and no alpha, so a row is read as one run of 3 x width
        // samples; bytes after them are line padding.
        for (int i = 0; i < 3 * a.width(); ++i)
            squares += double(p[i] - q[i]) * double(p[i] - q[i]);
    }
    const double mean = squares / (3.0 * a.width() * a.height());
    // Equal images have a mean of 0, which cannot be a divisor. A mean square error of 1 gives 10
    // x log10(65025), about 48.1 dB.
    return mean == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mean);
}

int ColourCount(const QImage &image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

double MeanLevelDifference(const QImage &actual, const QImage &expected) {
    // Null images are turned away too, as their zero area would be the divisor below.
    if (actual.size() != expected.size() || actual.isNull())
        return -1;
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += channelDifference(p[x], q[x]);
    }
    return sum / (double(a.width()) * a.height());
}

double Sharpness(const QImage &image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    if (grey.width() < 2 || grey.height() < 2)
        return 0;
    double sum = 0;
    // Starts at 1 in both directions, as the first row and column lack a neighbour above or to the
    // left. The two differences are added, so a one-pixel black and white checkerboard gives 510.
    for (int y = 1; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        const uchar *above = grey.constScanLine(y - 1);
        for (int x = 1; x < grey.width(); ++x)
            sum += std::abs(line[x] - line[x - 1]) + std::abs(line[x] - above[x]);
    }
    return sum / (double(grey.width() - 1) * (grey.height() - 1));
}

} // namespace support
