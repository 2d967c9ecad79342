#include "compose/export.h"

void ExportAvatar(MainWindow &, const QString &) {}
