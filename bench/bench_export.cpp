// An export per format (capture of the canvas, bitmap, encoding, atomic write) against the
// encoder alone on the same captured image, with the file's size and its PSNR against the
// lossless capture beside.
// Usage: bench_export [runs]   (default 50; each figure is the median of the runs)

#include "app/picturestore.h"
#include "compose/capture.h"
#include "compose/export.h"
#include "pack/pictureex.h"
#include "pictures/bmpwriter.h"
#include "pictures/encoders.h"
#include "runtime/files.h"
#include "ui/mainwindow.h"

#include "benchtable.h"
#include "benchwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {
struct Format {
    const char *name;
    PictureFormat format;
};

constexpr Format formats[] = {
    {"JPEG", PictureFormat::Jpeg},
    {"PNG", PictureFormat::Png},
    {"GIF", PictureFormat::Gif},
};

// Of the file's decoded pixels against the RGB888 capture, in dB; infinite when they are equal,
// NaN when the file does not decode to the capture's size.
double psnr(const QByteArray &file, const QImage &capture) {
    const QImage decoded = QImage::fromData(file).convertToFormat(QImage::Format_RGB888);
    if (decoded.size() != capture.size())
        return NAN;
    double squares = 0;
    for (int y = 0; y < capture.height(); ++y) {
        const uchar *p = decoded.constScanLine(y);
        const uchar *q = capture.constScanLine(y);
        for (int i = 0; i < 3 * capture.width(); ++i)
            squares += double(p[i] - q[i]) * double(p[i] - q[i]);
    }
    const double mean = squares / (3.0 * capture.width() * capture.height());
    return mean == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mean);
}
} // namespace

int main(int argc, char **argv) {
    PreferOffscreen();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

    QTemporaryDir dir;
    MainWindow *window = OpenBenchWindow(dir.path());
    if (!window)
        return 1;
    const PictureEx *canvas = window->canvas;
    const QImage image =
        BitmapFileImage(CaptureWindowBmp(canvas, canvas->width(), canvas->height()));
    if (image.isNull()) {
        std::fprintf(stderr, "the canvas could not be captured\n");
        return 1;
    }

    const double capture = MedianMs(runs, [&] {
        BitmapFileImage(CaptureWindowBmp(canvas, canvas->width(), canvas->height()));
    });
    std::fprintf(stderr, "export of the %d x %d canvas, median of %d runs\n", image.width(),
                 image.height(), runs);
    const QString path = dir.filePath(QStringLiteral("avatar"));
    for (const Format &f : formats) {
        const QByteArray file = EncodePicture(image, f.format);
        const double quality = psnr(file, image);
        // Interleaved run by run, so a change in the machine's load touches both alike.
        std::vector<double> exported, unwritten, encoder;
        for (int r = 0; r < runs; ++r) {
            exported.push_back(MedianMs(1, [&] {
                const QByteArray bytes = EncodeCanvas(*window, f.format);
                if (!WriteFileBytes(path, bytes))
                    std::fprintf(stderr, "the %s file was not written\n", f.name);
            }));
            unwritten.push_back(MedianMs(1, [&] { EncodeCanvas(*window, f.format); }));
            encoder.push_back(MedianMs(1, [&] { EncodePicture(image, f.format); }));
        }
        const double e = Median(exported), u = Median(unwritten), c = Median(encoder);
        const std::string name = std::string("export ") + f.name;
        PrintRow(name + FormatNumber(" (%.0f bytes", double(file.size())) +
                     FormatNumber(", %.1f dB; capture, encode, write)", quality),
                 FormatNumber("%.3f ms", e), FormatNumber("%.3f ms (encoder alone)", c),
                 FormatNumber("%.2f x", e / c), "<= 1.2 x", e <= 1.2 * c);
        PrintRow(name + " without the write (capture, encode)", FormatNumber("%.3f ms", u),
                 FormatNumber("%.3f ms (encoder alone)", c), FormatNumber("%.2f x", u / c),
                 "<= 1.2 x", u <= 1.2 * c);
    }
    std::fprintf(stderr, "capture and bitmap alone: %.3f ms\n", capture);

    window->close();
    ReleasePictureStore();
    return 0;
}
