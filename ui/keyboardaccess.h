#pragma once

#include <QList>

class AboutWindow;
class MainWindow;
class QWidget;

// What the keyboard reaches in each window, in the order Tab goes through it (Shift+Tab goes
// back), and the names that assistive tools read where a control has no caption of its own.
QList<QWidget *> MainWindowTabOrder(const MainWindow &window);
QList<QWidget *> AboutWindowTabOrder(const AboutWindow &window);

void ApplyMainWindowAccess(MainWindow &window);
void ApplyAboutWindowAccess(AboutWindow &window);
