// Phone photos through the program: reloads of 100 and 1000 12-megapixel JPEGs against Qt's
// scaled reader decoding the same files to icons on the same worker pool; the peak memory of
// those reloads against a thumbnailer that keeps only the icons, each in a fresh process that
// first opened the main window; and 换人 with such a photo against one scaled decode of it.
// Usage: bench_photos [runs]   (default 3; each time is the median of the runs)
//        bench_photos --peak reload|thumbnails COUNT DIR   (one memory measurement)

#include "app/catalogue.h"
#include "app/picturestore.h"
#include "compose/layers.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/pictureex.h"
#include "runtime/files.h"
#include "runtime/parallel.h"
#include "runtime/text.h"
#include "ui/mainwindow.h"

#include "benchtable.h"
#include "benchwindow.h"
#include "phonephotos.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
constexpr int DistinctPhotos = 6;
constexpr int Counts[] = {100, 1000};
constexpr double MemoryPerItemGoalKiB = 300;

void reload(MainWindow &window, int count) {
    window.countEdit->setText(ToText(count));
    RefreshCatalogue(window);
}

// What Qt's reader alone does for the icons: each file decoded straight to 99 x 99.
QImage readerIcon(const QString &path) {
    QImageReader reader(path);
    reader.setScaledSize(QSize(99, 99));
    return reader.read();
}

// A figure of /proc/self/status, in KiB.
long statusKiB(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// In a fresh process that opened the main window over dir: how far the resident memory rose
// above what it was, at its highest, while the files were loaded one way or the other.
int measurePeak(const char *how, int count, const QString &dir) {
    MainWindow *window = OpenBenchWindow(dir);
    if (!window)
        return 1;
    QFile clear(QStringLiteral("/proc/self/clear_refs")); // resets the high-water mark
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) {
        std::fprintf(stderr, "the peak memory cannot be reset here\n");
        return 1;
    }
    clear.close();
    const long before = statusKiB("VmRSS:");
    std::vector<QImage> icons;
    if (std::strcmp(how, "reload") == 0) {
        reload(*window, count);
    } else {
        for (int i = 1; i <= count; ++i)
            icons.push_back(readerIcon(CataloguePath(dir, i)));
    }
    std::printf("rise %ld\n", statusKiB("VmHWM:") - before);
    return 0;
}

double peakRiseMiB(const QString &how, int count, const QString &dir) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--peak"), how, ToText(count), dir});
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return -1;
    const QByteArray out = process.readAllStandardOutput();
    return out.startsWith("rise ") ? out.mid(5).trimmed().toDouble() / 1024 : -1;
}
} // namespace

int main(int argc, char **argv) {
    PreferOffscreen();
    QApplication app(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--peak") == 0)
        return measurePeak(argv[2], std::atoi(argv[3]), QString::fromLocal8Bit(argv[4]));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    QTemporaryDir dir;
    if (!WritePhoneCatalogue(dir.path(), DistinctPhotos, Counts[1]))
        return 1;
    MainWindow *window = OpenBenchWindow(dir.path());
    if (!window)
        return 1;
    reload(*window, Counts[1]); // warms the file cache and the group
    std::fprintf(stderr, "12-megapixel JPEGs of about %.1f MB, medians of %d runs\n",
                 double(QFile(PhonePhotoPath(dir.path(), 1)).size()) / 1e6, runs);

    for (const int count : Counts) {
        const double ours = MedianMs(runs, [&] { reload(*window, count); }) / count;
        const double reader = MedianMs(runs,
                                       [&] {
                                           RunInParallel(count, [&](int j) {
                                               readerIcon(CataloguePath(dir.path(), j + 1));
                                           });
                                       }) /
                              count;
        PrintRow("catalogue reload of " + std::to_string(count) + " 12 MP JPEGs, per picture",
                 FormatNumber("%.2f ms", ours),
                 FormatNumber("%.2f ms (reader's scaled decode, same threads)", reader),
                 FormatNumber("%.2f x", ours / reader), "<= 1.1 x", ours <= 1.1 * reader);
    }
    for (const int count : Counts) {
        const double ours = peakRiseMiB(QStringLiteral("reload"), count, dir.path());
        const double icons = peakRiseMiB(QStringLiteral("thumbnails"), count, dir.path());
        const double allowed = count * MemoryPerItemGoalKiB / 1024;
        PrintRow("peak memory of a reload of " + std::to_string(count) + " 12 MP JPEGs",
                 FormatNumber("+%.0f MB", ours),
                 FormatNumber("+%.0f MB (thumbnailer keeping the icons)", icons),
                 FormatNumber("%+.0f KB a picture", (ours - icons) * 1024 / count),
                 FormatNumber("<= +%.0f KB a picture", MemoryPerItemGoalKiB),
                 ours >= 0 && icons >= 0 && ours <= icons + allowed);
    }

    // 换人 once the file is chosen, until the window has painted the photo and its preview; two
    // photos in turn, since choosing the photo already shown changes nothing.
    int chosen = 0;
    const double change = MedianMs(runs * 3, [&] {
        chosen = chosen % 2 + 1;
        ShowDriverPhoto(*window, ReadFileBytes(PhonePhotoPath(dir.path(), chosen)));
        WaitForAvatar(*window);
        window->driverPhoto->repaint();
        window->driverPreview->repaint();
    });
    const QSize box = window->driverPhoto->size();
    const double decode = MedianMs(runs * 3, [&] {
        QImageReader reader(PhonePhotoPath(dir.path(), 1));
        reader.setScaledSize(box);
        reader.read();
    });
    PrintRow("换人 with a 12 MP JPEG, chosen to painted", FormatNumber("%.1f ms", change),
             FormatNumber("%.1f ms (one scaled decode)", decode),
             FormatNumber("%.2f x", change / decode), "<= 1.5 x", change <= 1.5 * decode);

    window->close();
    ReleasePictureStore();
    return 0;
}
