#include "compose/layers.h"

void ChangeDriver(MainWindow &) {}
void SetDriverWidth(MainWindow &) {}
void SetDriverHeight(MainWindow &) {}
void SetSlogan(MainWindow &) {}
void ResetDriverPosition(MainWindow &) {}
void ResetSloganPosition(MainWindow &) {}
void BeginDriverDrag(MainWindow &, int, int) {}
