#include "render/renderprogram.h"

#include "pictures/encoders.h"
#include "render/avatarrenderer.h"
#include "render/avatarwriter.h"
#include "render/batchtable.h"
#include "runtime/application.h"
#include "runtime/exitroutine.h"
#include "runtime/fatal.h"
#include "runtime/fileproblem.h"
#include "runtime/files.h"
#include "runtime/runtime.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include <unistd.h>

namespace {
void say(const QString &line) {
    std::fprintf(stderr, "chanyingfang: %s\n", qUtf8Printable(line));
}

// The toolkit (no widgets: fonts and painting only) for as long as the avatars take, then the
// exit routine.
int withRenderer(int &argc, char **argv, const std::function<int(AvatarRenderer &)> &work) {
    // Chosen here, whatever the environment says: nothing is shown, nothing needs a display. A
    // screen scale set for the user's desktop would change nothing of the avatar, which is
    // painted at one pixel per canvas pixel, but the toolkit would still read it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        qunsetenv(name);
    // The system's reasons for a failure read in English, as the rest of the messages.
    Runtime runtime(MakeGuiApplication(argc, argv), Runtime::QtTexts::English);
    SetFatalErrorBox(false);
    int code = 1;
    {
        AvatarRenderer renderer;
        code = work(renderer);
    }
    runtime.finish();
    return code;
}

// The line under way on standard error: rewritten in place on a terminal, where a report of a
// failed line clears it first; one line per avatar otherwise, for a log.
class Progress {
public:
    explicit Progress(int total) : total(total), terminal(isatty(STDERR_FILENO)) {}
    ~Progress() {
        if (terminal && shown)
            std::fputs("\n", stderr);
    }

    void step(int done, const QString &out) {
        const QString line =
            QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(QFileInfo(out).fileName());
        if (terminal) {
            std::fprintf(stderr, "\r\033[K%s", qUtf8Printable(line));
            shown = true;
        } else {
            say(line);
        }
    }

    void report(const QString &problem) {
        if (terminal && shown)
            std::fputs("\r\033[K", stderr);
        say(problem);
        if (terminal && shown)
            std::fflush(stderr);
    }

private:
    int total;
    bool terminal;
    bool shown = false;
};
// The avatar as a PNG on standard output, for a pipe; why not, when it could not all be written.
QString writeToStandardOutput(const AvatarRenderer &renderer, const AvatarRequest &request) {
    const AvatarRenderer::Capture shot = renderer.capture(request);
    if (!shot.problem.isEmpty())
        return shot.problem;
    const QByteArray png = EncodePicture(shot.canvas, PictureFormat::Png);
    if (png.isEmpty())
        return QStringLiteral("the avatar could not be encoded");
    if (std::fwrite(png.constData(), 1, size_t(png.size()), stdout) != size_t(png.size()) ||
        std::fflush(stdout) != 0)
        return QStringLiteral("standard output: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}
} // namespace

int RenderProgram(int &argc, char **argv, const AvatarRequest &request) {
    return withRenderer(argc, argv, [&](AvatarRenderer &renderer) {
        const QString problem = request.out == StandardOutput
                                    ? writeToStandardOutput(renderer, request)
                                    : renderer.render(request);
        if (problem.isEmpty())
            return 0;
        say(problem);
        return 1;
    });
}

int BatchProgram(int &argc, char **argv, const QString &jobs) {
    const QByteArray bytes = ReadFileBytes(jobs);
    if (bytes.isEmpty()) {
        say(QStringLiteral("%1: %2").arg(Quoted(jobs), ReadProblem(jobs)));
        return 1;
    }
    const BatchTable table = ReadBatchTable(bytes);
    const QString name = QFileInfo(jobs).fileName();
    if (!table.problem.isEmpty()) {
        say(QStringLiteral("%1, line 1: %2").arg(name, table.problem));
        return 1;
    }
    const QString folder = QFileInfo(jobs).absolutePath();
    return withRenderer(argc, argv, [&](AvatarRenderer &renderer) {
        Progress progress(int(table.lines.size()));
        int written = 0, done = 0;
        {
            // Each line is drawn, encoded and written on the worker pool while the next ones are
            // read, their outcomes reported in the lines' order.
            AvatarWriter writer;
            for (const BatchLine &line : table.lines) {
                const AvatarRequest request = WithPathsFrom(line.request, folder);
                const auto outcome = [&, out = request.out,
                                      number = line.number](const QString &problem) {
                    ++done;
                    if (problem.isEmpty()) {
                        ++written;
                        progress.step(done, out);
                    } else {
                        progress.report(
                            QStringLiteral("%1, line %2: %3").arg(name).arg(number).arg(problem));
                    }
                };
                if (!line.problem.isEmpty()) {
                    writer.skip(line.problem, outcome);
                    continue;
                }
                // A line may read what an earlier one writes: that is written first.
                writer.finishWritesRead(renderer.filesRead(request));
                writer.write(
                    request.out, [&renderer, request] { return renderer.render(request); },
                    outcome);
            }
        }
        if (written == done)
            return 0;
        progress.report(QStringLiteral("%1 of %2 avatars written").arg(written).arg(done));
        return 1;
    });
}
