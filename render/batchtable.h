#pragma once

#include "render/avatarrequest.h"

#include <QByteArray>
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

// A tab-separated batch file: a header naming the columns (out, excavator, excavator_file, photo,
// width, height, x, y, slogan, slogan_x, slogan_y; any of them, in any order), then one avatar
// per line, an empty cell meaning the default. The text is UTF-8, or UTF-16 or UTF-32 after a
// byte-order mark (a spreadsheet's "Unicode text"). Empty lines are skipped; cells are taken as
// they stand, blanks included; empty cells past the header's columns are ignored. Paths stay
// relative.
BatchTable ReadBatchTable(const QByteArray &bytes);
