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

// The arguments after the program's name.
Command ParseCommandLine(const QStringList &arguments);

// The synopsis printed after a usage error; the full help with every option and examples; the
// version line. Each ends with a newline.
QString UsageText();
QString HelpText();
QString VersionText();
