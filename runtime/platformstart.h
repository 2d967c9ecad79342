#pragma once

#include <QString>

// Held while the toolkit's application object is made. When no platform can start (no display
// that can be reached, no plugin for the session's window system), Qt ends the process with
// abort() after a page of advice about reinstalling it; this says so in one line of its own
// instead and ends the process with exit status 1. What Qt logs meanwhile is held back and,
// once a platform has started, handed on as it would have been.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard &) = delete;
    PlatformStartGuard &operator=(const PlatformStartGuard &) = delete;
};

// The line said when no platform starts: the displays the environment names, and for a Wayland
// display with no Wayland platform among Qt's platform plugins (in pluginFolder) the package
// that brings it. Ends with a line break.
QString NoPlatformMessage(const QString &pluginFolder);

// Where Qt looks for its platform plugins.
QString PlatformPluginFolder();
