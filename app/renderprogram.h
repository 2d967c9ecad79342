#pragma once

#include "app/avatarrequest.h"

#include <QString>

// The program without a window: the toolkit on its offscreen platform, so no display is needed,
// the picture store and the catalogue as at start-up, then the avatars. The paths must be
// absolute. Each returns the exit code: 0 when every avatar was written, 1 when some was not
// (each reason on standard error).
int RenderProgram(int &argc, char **argv, const AvatarRequest &request);
// The avatars of a batch file, one line after another in one window, with a progress line on
// standard error (updated in place on a terminal, one line per avatar otherwise).
int BatchProgram(int &argc, char **argv, const QString &jobs);
