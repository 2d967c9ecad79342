// The baseline of the batch benchmark: a plain QPainter program that composes the same three
// layers (the excavator fitted into the canvas over the window's background, the photo stretched
// into its rectangle, the slogan) from pictures decoded once beforehand, and encodes and writes
// each avatar with the program's encoders, on as many threads as the process may use. It prints
// the wall time and the CPU time of the composing alone, in milliseconds.
// Usage: plain_composer JOBS.tsv   (the batch file's columns: out excavator photo width height x y
//                                  slogan; run in the file's folder, the catalogue beside it)

#include "pictures/decode.h"
#include "pictures/encoders.h"
#include "runtime/files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

namespace {
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Job {
    QString out;
    const QImage *excavator, *photo;
    QRect photoRect;
    QString slogan;
};
} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString catalogue = QString::fromLocal8Bit(argv[2]);
    const QStringList lines = QString::fromUtf8(ReadFileBytes(QString::fromLocal8Bit(argv[1])))
                                  .split(u'\n', Qt::SkipEmptyParts);
    // Decoded once: the excavators fitted into the canvas, the photos whole.
    const QImage background =
        DecodePicture(ReadFileBytes(QStringLiteral(":/skins/main_background.jpg")), {700, 345})
            .copy(15, 39, 260, 260);
    QHash<QString, QImage> pictures;
    std::vector<Job> jobs;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList c = lines[i].split(u'\t');
        const QString excavator = catalogue + QStringLiteral("/images/挖掘机 (%1).jpg").arg(c[1]);
        if (!pictures.contains(excavator))
            pictures[excavator] =
                DecodePicture(ReadFileBytes(excavator))
                    .scaled(260, 260, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!pictures.contains(c[2]))
            pictures[c[2]] = DecodePicture(ReadFileBytes(c[2]));
        jobs.push_back({c[0], &pictures[excavator], &pictures[c[2]],
                        QRect(c[5].toInt(), c[6].toInt(), c[3].toInt(), c[4].toInt()), c[7]});
    }
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(14);
    const PictureFormat format =
        jobs.front().out.endsWith(QLatin1String(".png")) ? PictureFormat::Png : PictureFormat::Jpeg;

    QElapsedTimer wall;
    wall.start();
    const double cpu = cpuMs();
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t k = next++; k < jobs.size(); k = next++) {
            const Job &job = jobs[k];
            QImage avatar(260, 260, QImage::Format_RGB32);
            QPainter painter(&avatar);
            painter.drawImage(0, 0, background);
            const QImage &e = *job.excavator;
            painter.drawImage((260 - e.width()) / 2, (260 - e.height()) / 2, e);
            painter.drawImage(job.photoRect.topLeft(),
                              job.photo->scaled(job.photoRect.size(), Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation));
            painter.setFont(font);
            painter.drawText(QRect(99, 153, 141, 27), Qt::AlignLeft | Qt::AlignVCenter, job.slogan);
            painter.end();
            WriteFileBytes(job.out,
                           EncodePicture(avatar.convertToFormat(QImage::Format_RGB888), format));
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < QThread::idealThreadCount(); ++t)
        threads.emplace_back(work);
    for (std::thread &thread : threads)
        thread.join();
    std::printf("%.3f %.3f\n", double(wall.nsecsElapsed()) / 1e6, cpuMs() - cpu);
    return 0;
}
