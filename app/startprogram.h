#pragma once

#include <QString>

// The program's main routine: brings the runtime up, creates the picture store, registers its
// release as the exit routine, opens the main window and runs the message loop. Returns 0 when
// the loop has ended. A photo path (absolute) given on the command line becomes the driver photo.
int StartProgram(int &argc, char **argv, const QString &photo = {});
