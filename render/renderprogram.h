#pragma once

#include "render/avatarrequest.h"

#include <QString>

// The program without a window: the toolkit without widgets on its offscreen platform, so no
// display is needed, then the avatars. The paths must be absolute. Each returns the exit code: 0
// when every avatar was written, 1 when some was not (each reason on standard error).
int RenderProgram(int &argc, char **argv, const AvatarRequest &request);
// The avatars of a batch file, the lines drawn on every core, with a progress line on standard
// error in the lines' order (updated in place on a terminal, one line per avatar otherwise).
int BatchProgram(int &argc, char **argv, const QString &jobs);
