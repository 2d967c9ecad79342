// The one picture decoder over any bytes, then the fit rule on what it made: no memory error,
// no undefined behaviour, a result that is null or of a sane size, and a fit that never
// enlarges and stays inside the area but for its rounding. The first two bytes also pick a
// scaled decode, as icons use; the first sixteen spell four sizes for the fit rule alone.

#include "pictures/decode.h"
#include "pictures/fit.h"

#include <QCoreApplication>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    // The JPEG and GIF readers are plugins, found through the application's library paths.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

namespace {

void CheckFit(QSize picture, QSize area) {
    const QRect drawn = FitRect(picture, area);
    if (picture.isEmpty() || area.isEmpty()) {
        if (!drawn.isEmpty())
            __builtin_trap();
        return;
    }
    if (drawn.width() < 1 || drawn.height() < 1 || drawn.width() > picture.width() ||
        drawn.height() > picture.height())
        __builtin_trap();
    // The factor is counted in thousandths, so a side may overshoot the area by its rounding:
    // less than 1/1999 of the area and half a pixel.
    const auto within = [](int drawnSide, int areaSide) {
        return qint64(drawnSide) <= qint64(areaSide) + areaSide / 1999 + 1;
    };
    if (!within(drawn.width(), area.width()) || !within(drawn.height(), area.height()))
        __builtin_trap();
}

// Reads every pixel, so a decoder that left memory unwritten is seen by the sanitizers that can.
unsigned Checksum(const QImage &image) {
    unsigned sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (qsizetype x = 0; x < image.bytesPerLine(); ++x)
            sum = sum * 31 + line[x];
    }
    return sum;
}

volatile unsigned sink;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QImage full = DecodePicture(bytes);
    if (!full.isNull()) {
        if (qint64(full.width()) * full.height() * 4 >
            qint64(DecodeAllocationLimitMiB) * 1024 * 1024)
            __builtin_trap();
        sink = Checksum(full);
        CheckFit(full.size(), QSize(260, 260));
        CheckFit(full.size(), QSize(99, 99));
    }
    if (size >= 2) {
        const QSize scaled(1 + data[0] % 128, 1 + data[1] % 128);
        const QImage small = DecodePicture(bytes, scaled);
        if (!small.isNull() && small.size() != scaled)
            __builtin_trap();
    }
    if (size >= 16) {
        // The fit rule alone, over any four sizes the bytes spell, extremes included.
        qint32 sides[4];
        std::memcpy(sides, data, sizeof sides);
        CheckFit(QSize(sides[0], sides[1]), QSize(sides[2], sides[3]));
    }
    return 0;
}
