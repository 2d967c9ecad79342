// Reload of the excavator catalogue against the reader's own scaled decode of the same files,
// and the memory that repeated reloads of the largest catalogue leave behind.
// Usage: bench_catalogue [runs]   (default 5; each figure is the median of the runs)

#include "app/catalogue.h"
#include "app/picturestore.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "runtime/text.h"
#include "ui/mainwindow.h"

#include "benchtable.h"
#include "benchwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

// Files LargeCount + 1 .. MaxCatalogueCount as links to the drawn ones, in turn.
bool linkUpTo(const QString &dir, int count) {
    for (int i = LargeCount + 1; i <= count; ++i) {
        std::error_code error;
        std::filesystem::create_hard_link(picturePath(dir, 1 + (i - 1) % LargeCount).toStdString(),
                                          picturePath(dir, i).toStdString(), error);
        if (error) {
            std::fprintf(stderr, "could not link picture %d\n", i);
            return false;
        }
    }
    return true;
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

void readerDecode(const QString &dir, int count) {
    for (int i = 1; i <= count; ++i) {
        QImageReader reader(picturePath(dir, i));
        reader.setScaledSize(QSize(99, 99));
        const QImage icon = reader.read();
        if (icon.isNull())
            std::fprintf(stderr, "picture %d did not decode\n", i);
    }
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
    const double large = MedianMs(runs, [&] { reload(*window, LargeCount); });
    const double small = MedianMs(runs, [&] { reload(*window, SmallCount); });
    const double decode = MedianMs(runs, [&] { readerDecode(dir.path(), LargeCount); });
    if (window->catalogueList->itemCount() != SmallCount)
        std::fprintf(stderr, "the list holds %d items\n", window->catalogueList->itemCount());

    const double perReload = large / LargeCount;
    const double perDecode = decode / LargeCount;
    std::fprintf(stderr, "catalogue reload, %d pictures of 480 x 480, median of %d runs\n",
                 LargeCount, runs);
    PrintRow("catalogue reload, per picture", FormatNumber("%.4f ms", perReload),
             FormatNumber("%.4f ms (reader's scaled decode)", perDecode),
             FormatNumber("%.2f x", perReload / perDecode), "<= 1.2 x",
             perReload <= 1.2 * perDecode);
    PrintRow("catalogue reload(1000) / reload(100)", FormatNumber("%.2f ms", large),
             FormatNumber("%.2f ms (reload(100))", small), FormatNumber("%.2f", large / small),
             "<= 10.5 (10 is linear)", large <= 10.5 * small);

    // The same largest reload again and again: what one leaves behind must not add up.
    if (!linkUpTo(dir.path(), MaxCatalogueCount))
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
