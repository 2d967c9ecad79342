#include "ui/mainwindow.h"

#include "desktop/window.h"
#include "ui/accessnames.h"
#include "ui/mainwindowcontrols.h"

#include <QCloseEvent>
#include <QKeyEvent>

MainWindow::MainWindow() : QWidget(nullptr) {
    applyWindowSettings();
    BuildMainWindowControls(*this);
    NameMainWindowControls(*this);
}

void MainWindow::applyWindowSettings() {
    setAttribute(Qt::WA_DeleteOnClose);
    // The skin draws the frame: no system frame, no maximise, a taskbar entry of its own.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("阿岚-铲影坊生成"));
    setFixedSize(Width, Height);
    // The system button-face colour, wholly covered by the window skin.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Centred by integer division, whatever the stored position says.
    CentreOnScreen(*this);
}

// Keys that no control keeps arrive here. Esc, and Ctrl+Q as people expect it, close the window
// as the skin's close button does; Enter and F1 do nothing (no focus move, no help).
void MainWindow::keyPressEvent(QKeyEvent *event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) ||
        (event->key() == Qt::Key_Q && modifiers == Qt::ControlModifier)) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event) {
    closed = true;
    QWidget::closeEvent(event);
}
