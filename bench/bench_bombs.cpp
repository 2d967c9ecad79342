// Start-up with the first twelve catalogue pictures replaced by decompression bombs, against the
// start-up with the sample catalogue: peak memory and time to the first painted frame, each the
// median of repeated runs of a fresh process. Two kinds of bomb: a GIF of 25 bytes that claims
// 20617 x 6498 pixels, and a progressive JPEG of 11000 x 11000 (about 700 KB), whose decoder
// keeps every coefficient at full size even for an icon.
//   bench_bombs [runs]
#include "benchtable.h"
#include "proberun.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

namespace {

QByteArray GifBomb() {
    QByteArray gif("GIF89a", 6);
    const auto le16 = [&gif](int v) { gif.append(char(v & 0xFF)).append(char(v >> 8)); };
    le16(20617);
    le16(6498);
    gif.append(QByteArray(3, '\0'));
    gif.append(',');
    for (const int v : {0, 0, 20617, 6498})
        le16(v);
    gif.append('\0').append("\x02\x00", 2);
    return gif;
}

// Encoding the JPEG bomb takes half a gigabyte, which a child would inherit as its peak (the
// peak survives fork and exec): it is written by a process of its own.
constexpr char WriteJpegBomb[] = "--write-jpeg-bomb";

int WriteJpegBombTo(const QString &path) {
    QImage flat(11000, 11000, QImage::Format_RGB32);
    flat.fill(qRgb(200, 100, 50));
    QImageWriter writer(path, "jpeg");
    writer.setProgressiveScanWrite(true);
    return writer.write(flat) ? 0 : 1;
}

QByteArray JpegBomb(const QTemporaryDir &dir) {
    const QString path = dir.filePath(QStringLiteral("bomb.jpg"));
    if (QProcess::execute(QCoreApplication::applicationFilePath(), {WriteJpegBomb, path}) != 0)
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy of the probe with a catalogue of twelve copies of the bomb beside it.
QString ProbeWithCatalogue(const QTemporaryDir &dir, const QString &probe, const QByteArray &bomb) {
    const QString copy = dir.filePath(QStringLiteral("startup_probe"));
    QDir().mkpath(dir.filePath(QStringLiteral("images")));
    QFile::copy(probe, copy);
    for (int i = 1; i <= 12; ++i) {
        QFile file(dir.filePath(QStringLiteral("images/挖掘机 (%1).jpg").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bomb) != bomb.size())
            return {};
    }
    return copy;
}

ProbeRun Median(const QString &probe, int runs) {
    std::vector<double> ms;
    std::vector<long> kib;
    RunProbe(probe, 120000); // the file cache
    for (int r = 0; r < runs; ++r) {
        const ProbeRun run = RunProbe(probe, 120000);
        ms.push_back(run.ms);
        kib.push_back(run.peakKiB);
    }
    return {::Median(ms), ::Median(kib)};
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], WriteJpegBomb) == 0)
        return WriteJpegBombTo(QString::fromLocal8Bit(argv[2]));
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 5;
    const QTemporaryDir work;
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/startup_probe");
    const ProbeRun plain = Median(probe, runs);
    const double plainMb = plain.peakKiB / 1024.0;
    struct Bomb {
        const char *name;
        QByteArray bytes;
        double goalMb; // above the plain start-up
    };
    const Bomb bombs[] = {{"12 GIF bombs of 25 bytes", GifBomb(), 30},
                          {"12 progressive JPEGs of 11000 x 11000", JpegBomb(work), 1024}};
    for (const Bomb &bomb : bombs) {
        if (bomb.bytes.isEmpty())
            return 1;
        QTemporaryDir dir;
        const QString copy = ProbeWithCatalogue(dir, probe, bomb.bytes);
        if (copy.isEmpty())
            return 1;
        const ProbeRun run = Median(copy, runs);
        const double mb = run.peakKiB / 1024.0;
        PrintRow(std::string("start-up peak memory, ") + bomb.name, FormatNumber("%.1f MB", mb),
                 FormatNumber("%.1f MB (sample catalogue)", plainMb),
                 FormatNumber("%+.1f MB", mb - plainMb), FormatNumber("<= +%.0f MB", bomb.goalMb),
                 mb <= plainMb + bomb.goalMb);
        PrintRow(std::string("start-up time, ") + bomb.name, FormatNumber("%.0f ms", run.ms),
                 FormatNumber("%.0f ms (sample catalogue)", plain.ms),
                 FormatNumber("%.1f x", run.ms / plain.ms), "figure only", true);
    }
    return 0;
}
