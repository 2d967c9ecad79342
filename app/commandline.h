#pragma once

#include "render/avatarrequest.h"

#include <QString>
#include <QStringList>

#include <variant>

// What the command line asks for. Paths are kept as given, relative ones included: the caller
// resolves them against the folder it was started in, before anything changes that folder.
struct OpenWindow {
    QString photo; // empty: the default driver
};
struct RenderAvatar {
    AvatarRequest request;
};
struct RenderBatch {
    QString jobs; // the tab-separated file of avatars
};
struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
    QString message; // one line, without the program's name
};
using Command =
    std::variant<OpenWindow, RenderAvatar, RenderBatch, ShowHelp, ShowVersion, UsageError>;

// The command, and the toolkit's own options given with it (-style fusion, -platform wayland,
// -qwindowgeometry …), in their order, for the toolkit to read as every Qt program reads them.
struct CommandLine {
    Command command;
    QStringList toolkitOptions;
};

// The arguments after the program's name.
CommandLine ParseCommandLine(const QStringList &arguments);

// The full help with every option and examples; the version line. Each ends with a newline.
QString HelpText();
QString VersionText();
// The line that follows a usage error, pointing to the help.
QString UsageHint();
