#include "ui/aboutwindow.h"

#include "desktop/window.h"
#include "ui/aboutwindowcontrols.h"

#include <QKeyEvent>

AboutWindow::AboutWindow() : QWidget(nullptr) {
    applyWindowSettings();
    // The skin unit, built first, makes the window skinned: frame picture, title, layered
    // surface, moves.
    BuildAboutWindowControls(*this);
}

void AboutWindow::applyWindowSettings() {
    setObjectName(QStringLiteral("AboutWindow"));
    // Esc and the system's close command destroy the window; it is made afresh at each opening.
    setAttribute(Qt::WA_DeleteOnClose);
    // The skin draws the frame: no system frame, no maximise, a taskbar entry of its own.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("阿岚"));
    setFixedSize(Width, Height);
    CentreOnScreen(*this);
}

void AboutWindow::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
