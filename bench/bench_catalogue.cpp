// Reload of the excavator catalogue against the reader's own scaled decode of the same files on
// as many threads as the reload uses, for drawings kept as read and for mid-size photos kept at
// the canvas's size; and the memory that repeated reloads of the largest catalogue leave behind.
// Usage: bench_catalogue [runs]   (default 5; each figure is the median of the runs)

#include "app/catalogue.h"
#include "app/picturestore.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "runtime/parallel.h"
#include "runtime/rundirectory.h"
#include "runtime/text.h"
#include "ui/mainwindow.h"

#include "benchtable.h"
#include "benchwindow.h"
#include "support/picturefixtures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

namespace {
constexpr int LargeCount = 1000;
constexpr int SmallCount = 100;
constexpr int Reloads = 6;

QString picturePath(const QString &dir, int i) {
    return dir + QStringLiteral("/images/挖掘机 (") + ToText(i) + QStringLiteral(").jpg");
}

// 480 x 480 pictures with gradients and edges, so the JPEG has the detail of a real drawing.
void drawCatalogue(const QString &dir, int count) {
    QDir().mkpath(dir + QStringLiteral("/images"));
    QImage picture(480, 480, QImage::Format_RGB32);
    for (int i = 1; i <= count; ++i) {
        QPainter painter(&picture);
        QLinearGradient sky(0, 0, 480, 480);
        sky.setColorAt(0, QColor::fromHsv(i * 37 % 360, 120, 240));
        sky.setColorAt(1, QColor::fromHsv(i * 91 % 360, 200, 90));
        painter.fillRect(picture.rect(), sky);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int k = 0; k < 12; ++k) {
            painter.setBrush(QColor::fromHsv((i + k * 29) % 360, 180, 200));
            painter.drawEllipse(QPoint((i * 13 + k * 97) % 480, (i * 7 + k * 53) % 480), 40, 25);
        }
        painter.drawText(picture.rect(), Qt::AlignCenter, ToText(i));
        painter.end();
        picture.save(picturePath(dir, i), "JPEG", 90);
    }
}

// Files drawn + 1 .. count as links to the drawn ones, in turn.
bool linkUpTo(const QString &dir, int drawn, int count) {
    for (int i = drawn + 1; i <= count; ++i) {
        std::error_code error;
        std::filesystem::create_hard_link(picturePath(dir, 1 + (i - 1) % drawn).toStdString(),
                                          picturePath(dir, i).toStdString(), error);
        if (error) {
            std::fprintf(stderr, "could not link picture %d\n", i);
            return false;
        }
    }
    return true;
}

// Photos of 1024 x 768 and about 300 KB, as a folder of saved web pictures holds, made by the
// tests' photo fixture. A few are drawn, the rest are links to them.
constexpr int DrawnPhotos = 25;
bool drawPhotos(const QString &dir, int count) {
    QDir().mkpath(dir + QStringLiteral("/images"));
    for (int i = 1; i <= DrawnPhotos; ++i)
        fixtures::PhotoLike(QSize(1024, 768), i).save(picturePath(dir, i), "JPEG", 90);
    return linkUpTo(dir, DrawnPhotos, count);
}

// The resident memory now, in KiB.
long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void reload(MainWindow &window, int count) {
    window.countEdit->setText(ToText(count));
    RefreshCatalogue(window);
}

// Each file's icon through the reader's scaled decode, spread over the same threads as the
// reload's.
void readerDecode(const QString &dir, int count) {
    RunInParallel(count, [&](int j) {
        QImageReader reader(picturePath(dir, j + 1));
        reader.setScaledSize(QSize(99, 99));
        const QImage icon = reader.read();
        if (icon.isNull())
            std::fprintf(stderr, "picture %d did not decode\n", j + 1);
    });
}

// Ours and the baseline timed in turn, run after run, so that a machine busy with other work
// slows both alike: the medians of each, and the median of the runs' ratios.
struct Paired {
    double ours = 0, baseline = 0, ratio = 0;
};
Paired MedianPaired(int runs, const std::function<void()> &ours,
                    const std::function<void()> &baseline) {
    std::vector<double> a, b, ratios;
    for (int r = 0; r < runs; ++r) {
        a.push_back(MedianMs(1, ours));
        b.push_back(MedianMs(1, baseline));
        ratios.push_back(a.back() / b.back());
    }
    return {Median(a), Median(b), Median(ratios)};
}

qint64 fileBytes(const QString &dir, int i) {
    return QFileInfo(picturePath(dir, i)).size();
}
} // namespace

int main(int argc, char **argv) {
    PreferOffscreen();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    QTemporaryDir dir;
    drawCatalogue(dir.path(), LargeCount);
    MainWindow *window = OpenBenchWindow(dir.path());
    if (!window)
        return 1;

    reload(*window, LargeCount); // warms the file cache and the group
    const Paired drawings = MedianPaired(
        runs, [&] { reload(*window, LargeCount); }, [&] { readerDecode(dir.path(), LargeCount); });
    const double large = drawings.ours;
    const double small = MedianMs(runs, [&] { reload(*window, SmallCount); });
    const double decode = drawings.baseline;
    if (window->catalogueList->itemCount() != SmallCount)
        std::fprintf(stderr, "the list holds %d items\n", window->catalogueList->itemCount());

    const double perReload = large / LargeCount;
    const double perDecode = decode / LargeCount;
    std::fprintf(stderr, "catalogue reload, %d pictures of 480 x 480, median of %d runs\n",
                 LargeCount, runs);
    PrintRow("catalogue reload, per picture", FormatNumber("%.4f ms", perReload),
             FormatNumber("%.4f ms (reader's scaled decode)", perDecode),
             FormatNumber("%.2f x", drawings.ratio), "<= 1.2 x", drawings.ratio <= 1.2);
    PrintRow("catalogue reload(1000) / reload(100)", FormatNumber("%.2f ms", large),
             FormatNumber("%.2f ms (reload(100))", small), FormatNumber("%.2f", large / small),
             "<= 10.5 (10 is linear)", large <= 10.5 * small);

    // Mid-size photos, each kept only as its picture at the canvas's size and its icon.
    QTemporaryDir photos;
    if (!drawPhotos(photos.path(), LargeCount))
        return 1;
    SetRunDirectory(photos.path());
    reload(*window, LargeCount);
    const Paired mid = MedianPaired(
        runs, [&] { reload(*window, LargeCount); },
        [&] { readerDecode(photos.path(), LargeCount); });
    std::fprintf(stderr,
                 "catalogue reload, %d photos of 1024 x 768 (%lld KB each), median of %d runs\n",
                 LargeCount, fileBytes(photos.path(), 1) / 1024, runs);
    PrintRow("catalogue reload of mid-size photos, per photo",
             FormatNumber("%.4f ms", mid.ours / LargeCount),
             FormatNumber("%.4f ms (reader's scaled decode)", mid.baseline / LargeCount),
             FormatNumber("%.2f x", mid.ratio), "<= 1.1 x", mid.ratio <= 1.1);
    SetRunDirectory(dir.path());

    // The same largest reload again and again: what one leaves behind must not add up.
    if (!linkUpTo(dir.path(), LargeCount, MaxCatalogueCount))
        return 1;
    reload(*window, MaxCatalogueCount);
    const long first = residentKiB();
    for (int r = 1; r < Reloads; ++r)
        reload(*window, MaxCatalogueCount);
    const long last = residentKiB();
    PrintRow("resident memory after " + std::to_string(Reloads) + " reloads of " +
                 std::to_string(MaxCatalogueCount),
             FormatNumber("%.0f MB", last / 1024.0),
             FormatNumber("%.0f MB (after the first)", first / 1024.0),
             FormatNumber("%.2f x", double(last) / first), "<= 1.05 x", last <= 1.05 * first);

    window->close();
    ReleasePictureStore();
    return 0;
}
