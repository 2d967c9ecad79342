#pragma once

#include "app/avatarrequest.h"

#include <QString>
#include <QVector>

// One avatar line of a batch file: its line number in the file (the header is line 1), what it
// asks for, and why it cannot be drawn as it stands (empty when it can).
struct BatchLine {
    int number = 0;
    AvatarRequest request;
    QString problem;
};

struct BatchTable {
    QString problem; // why the header (line 1) cannot be used: then there are no lines
    QVector<BatchLine> lines;
};

// The text of a tab-separated batch file: a header naming the columns (out, excavator,
// excavator_file, photo, width, height, x, y, slogan, slogan_x, slogan_y; any of them, in any
// order), then one avatar per line, an empty cell meaning the default. Empty lines are skipped;
// cells are taken as they stand, blanks included. Paths stay relative.
BatchTable ReadBatchTable(const QString &text);
