// A batch of avatars written by the built program (--batch, one process), per avatar: against a
// plain QPainter program that composes the same three layers from the same pictures decoded
// beforehand (plain_composer), wall time and CPU, on 1, 2, 4 and all cores; against one export
// from the window (paint, encode, write) measured here in the same run; and against ImageMagick
// composing the same avatar one process per avatar, as a script would without us.
// Usage: bench_batch [avatars] [runs]   (default 1000 avatars, 3 runs; medians)

#include "compose/export.h"
#include "compose/layers.h"
#include "pictures/decode.h"
#include "runtime/files.h"
#include "ui/mainwindow.h"

#include "benchtable.h"
#include "benchwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
const QString Program = QStringLiteral(CHANYINGFANG_PROGRAM);
const QString Composer = QStringLiteral(PLAIN_COMPOSER);
constexpr int Photos = 10;
constexpr int ImageMagickSample = 40; // avatars: one process each is slow

// Member photos as a group would hand them in: 480 x 360 JPEGs with detail.
void drawPhotos(const QDir &dir) {
    QImage photo(480, 360, QImage::Format_RGB32);
    for (int i = 0; i < Photos; ++i) {
        QPainter painter(&photo);
        QRadialGradient face(240, 170, 200);
        face.setColorAt(0, QColor::fromHsv(i * 33 % 360, 90, 250));
        face.setColorAt(1, QColor::fromHsv(i * 71 % 360, 200, 60));
        painter.fillRect(photo.rect(), face);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int k = 0; k < 30; ++k) {
            painter.setBrush(QColor::fromHsv((i * 17 + k * 41) % 360, 160, 210));
            painter.drawEllipse(QPoint((k * 67 + i * 11) % 480, (k * 43 + i * 29) % 360), 18, 12);
        }
        painter.end();
        photo.save(dir.filePath(QStringLiteral("p%1.jpg").arg(i)), "JPEG", 90);
    }
}

struct Line {
    QString out, photo, slogan;
    int excavator, width, height, x, y;
};

// Every setting varies from line to line, as in a group.
std::vector<Line> makeLines(int count, const char *extension) {
    std::vector<Line> lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back({QStringLiteral("out/%1.%2").arg(i).arg(QLatin1String(extension)),
                         QStringLiteral("p%1.jpg").arg(i % Photos),
                         QStringLiteral("  成员 %1").arg(i), 1 + i % 12, 60 + i % 20, 60 + i % 15,
                         110 + i % 9, 70 + i % 7});
    }
    return lines;
}

QString tsv(const std::vector<Line> &lines) {
    QString text = QStringLiteral("out\texcavator\tphoto\twidth\theight\tx\ty\tslogan\n");
    for (const Line &l : lines)
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\n")
                    .arg(l.out)
                    .arg(l.excavator)
                    .arg(l.photo)
                    .arg(l.width)
                    .arg(l.height)
                    .arg(l.x)
                    .arg(l.y)
                    .arg(l.slogan);
    return text;
}

// The CPUs this process may use, in order.
std::vector<int> usableCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &set))
                cpus.push_back(c);
    }
    return cpus;
}

double childrenCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// A run's wall time and its CPU time, both in milliseconds; negative when it failed.
struct Cost {
    double wall = -1, cpu = -1;
};

// Runs the program on the first `cores` usable CPUs alone (all when 0).
Cost run(const QString &program, const QStringList &arguments, const QString &folder, int cores = 0,
         QByteArray *output = nullptr) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setStandardErrorFile(QProcess::nullDevice());
    const std::vector<int> cpus = usableCpus();
    if (cores > 0) {
        process.setChildProcessModifier([cpus, cores] {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (int k = 0; k < cores && k < int(cpus.size()); ++k)
                CPU_SET(cpus[size_t(k)], &set);
            sched_setaffinity(0, sizeof set, &set);
        });
    }
    const double cpuBefore = childrenCpuMs();
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    const Cost cost{double(timer.nsecsElapsed()) / 1e6, childrenCpuMs() - cpuBefore};
    if (output)
        *output = process.readAllStandardOutput();
    return cost;
}

// The batch against the plain composer on that many cores: wall time and CPU per avatar, the
// medians of the runs. The composer's figures count its composing alone, from pictures decoded
// beforehand; the batch's its whole process, start and decodes included.
bool compareWithComposer(const char *name, const QString &jobs, const QString &folder,
                         const QString &catalogue, int count, int runs, int cores) {
    std::vector<double> batchWall, batchCpu, plainWall, plainCpu;
    for (int r = 0; r < runs; ++r) {
        const Cost batch = run(Program, {QStringLiteral("--batch"), jobs}, folder, cores);
        QByteArray printed;
        const Cost composer = run(Composer, {jobs, catalogue}, folder, cores, &printed);
        const QList<QByteArray> figures = printed.trimmed().split(' ');
        if (batch.wall < 0 || composer.wall < 0 || figures.size() != 2) {
            std::fprintf(stderr, "the batch or the composer failed\n");
            return false;
        }
        batchWall.push_back(batch.wall / count);
        batchCpu.push_back(batch.cpu / count);
        plainWall.push_back(figures[0].toDouble() / count);
        plainCpu.push_back(figures[1].toDouble() / count);
    }
    const std::string on = std::to_string(cores) + (cores == 1 ? " core" : " cores");
    const auto row = [&](const char *what, const std::vector<double> &ours,
                         const std::vector<double> &plain) {
        const double a = Median(ours), b = Median(plain);
        PrintRow(std::string("batch ") + name + " avatar, " + what + ", " + on,
                 FormatNumber("%.3f ms", a), FormatNumber("%.3f ms (plain QPainter composer)", b),
                 FormatNumber("%.2f x", a / b), "<= 1.2 x", a <= 1.2 * b);
    };
    row("wall time", batchWall, plainWall);
    row("CPU", batchCpu, plainCpu);
    return true;
}

// The same avatar as a script would compose it: the excavator fitted, the photo squeezed to its
// size and laid over it, the slogan written in the same face and size.
QStringList imageMagickArguments(const Line &l, const QString &catalogue, const QString &font) {
    return {catalogue + QStringLiteral("/images/挖掘机 (%1).jpg").arg(l.excavator),
            QStringLiteral("-resize"),
            QStringLiteral("260x260"),
            QStringLiteral("-background"),
            QStringLiteral("white"),
            QStringLiteral("-gravity"),
            QStringLiteral("center"),
            QStringLiteral("-extent"),
            QStringLiteral("260x260"),
            QStringLiteral("-gravity"),
            QStringLiteral("northwest"),
            QStringLiteral("("),
            l.photo,
            QStringLiteral("-resize"),
            QStringLiteral("%1x%2!").arg(l.width).arg(l.height),
            QStringLiteral(")"),
            QStringLiteral("-geometry"),
            QStringLiteral("+%1+%2").arg(l.x).arg(l.y),
            QStringLiteral("-composite"),
            QStringLiteral("-font"),
            font,
            QStringLiteral("-pointsize"),
            QStringLiteral("14"),
            QStringLiteral("-fill"),
            QStringLiteral("black"),
            QStringLiteral("-annotate"),
            QStringLiteral("+99+160"),
            l.slogan,
            QString(l.out).replace(QStringLiteral("out/"), QStringLiteral("im/"))};
}

QString fontFile() {
    QProcess match;
    match.start(QStringLiteral("fc-match"),
                {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("--format=%{file}")});
    match.waitForFinished();
    return QString::fromUtf8(match.readAllStandardOutput()).trimmed();
}
} // namespace

int main(int argc, char **argv) {
    PreferOffscreen();
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    QTemporaryDir dir;
    const QDir here(dir.path());
    here.mkpath(QStringLiteral("out"));
    here.mkpath(QStringLiteral("im"));
    drawPhotos(here);
    const QString catalogue = QFileInfo(Program).absolutePath();
    MainWindow *window = OpenBenchWindow(catalogue);
    if (!window)
        return 1;
    // The window in a state like a line's: a photo of the same kind.
    ShowDriverPhoto(*window, ReadFileBytes(here.filePath(QStringLiteral("p0.jpg"))));
    WaitForAvatar(*window);
    std::vector<int> coreCounts;
    const int all = int(usableCpus().size());
    for (const int cores : {1, 2, 4, all}) {
        if (cores <= all &&
            std::find(coreCounts.begin(), coreCounts.end(), cores) == coreCounts.end())
            coreCounts.push_back(cores);
    }

    struct Format {
        const char *name, *extension;
        PictureFormat format;
    };
    for (const Format &f :
         {Format{"PNG", "png", PictureFormat::Png}, Format{"JPEG", "jpg", PictureFormat::Jpeg}}) {
        const std::vector<Line> lines = makeLines(count, f.extension);
        const QString jobs = here.filePath(QStringLiteral("jobs-%1.tsv").arg(f.extension));
        WriteFileBytes(jobs, tsv(lines).toUtf8());
        for (const int cores : coreCounts) {
            if (!compareWithComposer(f.name, jobs, here.path(), catalogue, count, runs, cores))
                return 1;
        }
        std::vector<double> batch;
        for (int r = 0; r < runs; ++r) {
            const Cost cost = run(Program, {QStringLiteral("--batch"), jobs}, here.path());
            if (cost.wall < 0) {
                std::fprintf(stderr, "the batch failed\n");
                return 1;
            }
            batch.push_back(cost.wall / count);
        }
        const QString saved = here.filePath(QStringLiteral("window.") + f.extension);
        const double exported = MedianMs(std::max(51, count / 10), [&] {
            WriteFileBytes(saved, EncodeCanvas(*window, f.format));
        });
        const double perAvatar = Median(batch);
        PrintRow(std::string("batch of ") + std::to_string(count) + " " + f.name +
                     " avatars, per avatar",
                 FormatNumber("%.3f ms", perAvatar),
                 FormatNumber("%.3f ms (one export from the window)", exported),
                 FormatNumber("%.2f x", perAvatar / exported), "<= 1.5 x",
                 perAvatar <= 1.5 * exported);

        if (f.format != PictureFormat::Png)
            continue;
        // What a line costs beyond the export: its photo decoded (once, for the photo and the
        // preview) and its excavator decoded for the canvas, each then scaled down to its box.
        const QByteArray photo = ReadFileBytes(here.filePath(QStringLiteral("p1.jpg")));
        const QByteArray excavator =
            ReadFileBytes(catalogue + QStringLiteral("/images/挖掘机 (2).jpg"));
        const double photoMs = MedianMs(51, [&] { DecodePicture(photo); });
        const double excavatorMs = MedianMs(51, [&] { DecodePicture(excavator); });
        std::fprintf(stderr,
                     "per %s avatar: export %.3f ms, photo decode %.3f ms, excavator decode "
                     "%.3f ms\n",
                     f.name, exported, photoMs, excavatorMs);

        const QString convert = [] {
            const QString debian = QStandardPaths::findExecutable(QStringLiteral("convert"),
                                                                  {QStringLiteral("/usr/bin")});
            return debian.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("convert"))
                                    : debian;
        }();
        const QString font = fontFile();
        if (convert.isEmpty() || font.isEmpty()) {
            std::fprintf(stderr, "ImageMagick's convert or the CJK font is missing: skipped\n");
            continue;
        }
        const int sample = std::min(count, ImageMagickSample);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < sample; ++i) {
            if (run(convert, imageMagickArguments(lines[size_t(i)], catalogue, font), here.path())
                    .wall < 0) {
                std::fprintf(stderr, "convert failed\n");
                return 1;
            }
        }
        const double magick = double(timer.nsecsElapsed()) / 1e6 / sample;
        PrintRow(std::string("batch ") + f.name + " avatar against ImageMagick, one process each",
                 FormatNumber("%.3f ms", perAvatar),
                 FormatNumber("%.1f ms (convert per avatar)", magick),
                 FormatNumber("%.3f x", perAvatar / magick), "< 1 x", perAvatar < magick);
    }
    window->close();
    ReleasePictureStore();
    return 0;
}
