#pragma once

#include <QString>

class MainWindow;

// Catalogue numbers count from 1; a reload never loads more than this many pictures.
inline constexpr int MaxCatalogueCount = 10000;

// The file of picture i: "挖掘机 (i).jpg" in the folder images beside the program.
QString CataloguePath(int i);
// At start-up, before the window exists: reads the first 12 pictures' files and starts decoding
// them as icons on worker threads. The default load then takes these contents as its reading.
void PrefetchDefaultCatalogue();
// The main window's created event: the first 12 pictures.
void LoadDefaultCatalogue(MainWindow &window);
// 按钮EX9 clicked: reloads with the count typed in 编辑框EX4.
void RefreshCatalogue(MainWindow &window);
// A press on an icon-list item: on its picture element, that picture goes to the canvas.
void ShowSelectedExcavator(MainWindow &window, int itemIndex, int elementIndex);
