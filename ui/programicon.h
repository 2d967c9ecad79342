#pragma once

#include "pictures/decodeahead.h"

#include <QIcon>
#include <QList>

#include <vector>

// The sizes of the program's window icon: those of the desktop's icon theme up to 256 pixels. A
// window system keeps every size with each window (X11's _NET_WM_ICON): the larger theme size
// would add a megabyte to each for no task switcher that draws it.
const QList<int> &ProgramIconSizes();

// The program's window icon, from the pictures of the installed theme icon, one for each size, so
// that title bars and task switchers take a picture drawn for their size rather than a scaled
// one. The pictures decode on the worker pool from construction on; take() once, on the GUI
// thread.
class ProgramIconAhead {
public:
    ProgramIconAhead();
    QIcon take();

private:
    std::vector<PictureAhead> pictures; // in the order of ProgramIconSizes()
};
