#include "app/entry.h"

#include "app/commandline.h"
#include "app/startprogram.h"
#include "render/avatarrequest.h"
#include "render/renderprogram.h"

#include <QDir>
#include <QStringList>

#include <cstdio>
#include <variant>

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
} // namespace

int RunFromCommandLine(int argc, char **argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Command command = ParseCommandLine(arguments);
    // Relative paths name files from where the program was started: the runtime makes the
    // program's own folder the working directory.
    const QString here = QDir::currentPath();
    // Every argument has been read here; the toolkit sees the program's name alone, so a photo
    // named like one of its options stays a photo.
    int toolkitArgc = 1;
    return std::visit(
        Overloaded{
            [&](const OpenWindow &open) {
                if (!displayReachable()) {
                    print(stderr, QStringLiteral("chanyingfang: no display: set DISPLAY or "
                                                 "WAYLAND_DISPLAY, or use --render\n"));
                    return 1;
                }
                return StartProgram(toolkitArgc, argv, PathFrom(open.photo, here));
            },
            [&](const RenderAvatar &render) {
                return RenderProgram(toolkitArgc, argv, WithPathsFrom(render.request, here));
            },
            [&](const RenderBatch &batch) {
                return BatchProgram(toolkitArgc, argv, PathFrom(batch.jobs, here));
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
                print(stderr, UsageText());
                return 2;
            },
        },
        command);
}
