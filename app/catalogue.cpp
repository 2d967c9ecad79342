#include "app/catalogue.h"

void AddCatalogueEntry(MainWindow &, int) {}
void LoadDefaultCatalogue(MainWindow &) {}
void RefreshCatalogue(MainWindow &) {}
void ShowSelectedExcavator(MainWindow &, int, int) {}
