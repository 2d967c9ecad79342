#pragma once

// The program as started from a command line or a desktop: reads every argument, then opens the
// window (with a photo, when one is named), renders without a window, or prints the help, the
// version or a usage error. Returns the process's exit code.
int RunFromCommandLine(int argc, char **argv);
