#pragma once

// Shared by the keyboard, placing and accessibility tests: a catalogue folder, the real main
// window made active so that the keyboard reaches it, and the keys as a user presses them.

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <Qt>

class MainWindow;
class QWidget;

namespace keyboard {

inline constexpr int CatalogueSize = 12;

// Catalogue picture i: a 480 x 480 field of this colour.
QColor CatalogueColour(int i);
// Writes the catalogue into folder/images and makes the folder the run directory.
void MakeCatalogue(const QString &folder);

// The main window as the program opens it, active, with the focus where the window puts it.
MainWindow *OpenActiveWindow();

// A key pressed and released on whatever holds the focus, shortcuts included.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The fixed name of the control that holds the focus; empty for none.
QString FocusName();

// The canvas with everything over it, as the export captures it.
QImage CanvasShot(const MainWindow &window);

// 按钮EX1 clicked and its open dialog answered with the path.
void ChoosePhoto(MainWindow &window, const QString &path);

// The base of those tests: a catalogue folder for the run, and for each test the main window as
// the program opens it, active, with the focus in the width box, deleted afterwards.
class WindowTest : public QObject {
    Q_OBJECT

protected:
    QString folderPath() const { return folder.path(); }
    QPointer<MainWindow> window;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

private:
    QTemporaryDir folder;
};

} // namespace keyboard
