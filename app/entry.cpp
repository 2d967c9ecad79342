#include "app/entry.h"

#include "app/commandline.h"
#include "app/startprogram.h"
#include "render/avatarrequest.h"
#include "render/renderprogram.h"

#include <QDir>
#include <QStringList>

#include <cstdio>
#include <variant>
#include <vector>

namespace {
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

void print(std::FILE *stream, const QString &text) {
    std::fputs(qUtf8Printable(text), stream);
}

// Without a display Qt would abort with a message about reinstalling its platform plugins. A
// platform named in QT_QPA_PLATFORM (offscreen, vnc, eglfs …) is the user's choice and is kept.
bool displayReachable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
// Qt says on every start without a runtime folder that it made one of its own: nothing a user of
// the command line can act on.
void quietToolkit() {
    static const QtMessageHandler shown = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
                return;
            shown(type, context, message);
        });
}
} // namespace

int RunFromCommandLine(int argc, char **argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = ParseCommandLine(arguments);
    quietToolkit();
    // Relative paths name files from where the program was started: the runtime makes the
    // program's own folder the working directory.
    const QString here = QDir::currentPath();
    // Every argument has been read here; the toolkit sees the program's name and its own options
    // alone, so a photo named like one of its options stays a photo.
    std::vector<QByteArray> toolkitWords{QByteArray(argv[0])};
    for (const QString &option : line.toolkitOptions)
        toolkitWords.push_back(option.toLocal8Bit());
    std::vector<char *> toolkitArgv;
    for (QByteArray &word : toolkitWords)
        toolkitArgv.push_back(word.data());
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = int(toolkitWords.size());
    // The renderer chooses its platform itself and shows nothing: the program's name is enough.
    int renderArgc = 1;
    return std::visit(
        Overloaded{
            [&](const OpenWindow &open) {
                if (!displayReachable()) {
                    print(stderr, QStringLiteral("chanyingfang: no display: set DISPLAY or "
                                                 "WAYLAND_DISPLAY, or use --render\n"));
                    return 1;
                }
                return StartProgram(toolkitArgc, toolkitArgv.data(), PathFrom(open.photo, here));
            },
            [&](const RenderAvatar &render) {
                return RenderProgram(renderArgc, argv, WithPathsFrom(render.request, here));
            },
            [&](const RenderBatch &batch) {
                return BatchProgram(renderArgc, argv, PathFrom(batch.jobs, here));
            },
            [](const ShowHelp &) {
                print(stdout, HelpText());
                return 0;
            },
            [](const ShowVersion &) {
                print(stdout, VersionText());
                return 0;
            },
            [](const UsageError &error) {
                print(stderr, QStringLiteral("chanyingfang: ") + error.message + u'\n');
                print(stderr, UsageHint());
                return 2;
            },
        },
        line.command);
}
