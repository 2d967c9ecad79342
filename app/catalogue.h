#pragma once

#include "app/picturestore.h"
#include "paint/scenepictures.h"
#include "runtime/parallel.h"

#include <QImage>
#include <QString>
#include <QVector>

#include <vector>

class MainWindow;

// One catalogue file as a load reads it, with its icon as the picture group holds it. A file
// too large to keep as read still holds its bytes here until it is fitted to the canvas.
struct CatalogueFile {
    CatalogueElement element;
    QImage icon;
    bool fitted = true; // false while a large file waits for the canvas's size
};

// The default load's files, read and their icons decoded on the worker pool from the moment
// they are asked for, so that it happens while the main window is being built.
class DefaultCatalogueAhead {
public:
    static DefaultCatalogueAhead start();
    // The files, each as soon as it is ready; empty when never started.
    QVector<CatalogueFile> take();

private:
    std::vector<Pending<CatalogueFile>> files;
};

// The main window's created event: the first 12 pictures, from the files read ahead.
void LoadDefaultCatalogue(MainWindow &window, DefaultCatalogueAhead ahead);
// 按钮EX9 clicked: reloads with the count typed in 编辑框EX4.
void RefreshCatalogue(MainWindow &window);
// A press on an icon-list item: on its picture element, that picture goes to the canvas.
void ShowSelectedExcavator(MainWindow &window, int itemIndex, int elementIndex);
