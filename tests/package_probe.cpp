// Loaded into an installed copy of the program (LD_PRELOAD), so that a test can run that copy as
// it ships and still see it through: once the main window is up, its catalogue loaded, the
// window is closed as a user would close it, and the program ends along its usual path,
// logging what its picture store held. Needs nothing of the program but Qt.

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

void CloseMainWindowWhenUp() {
    auto *poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->inherits("MainWindow")) {
                poll->stop();
                widget->close();
                return;
            }
        }
    });
    poll->start(20);
}

// Runs as the program makes its application object.
[[gnu::constructor]] void Install() {
    qAddPreRoutine(CloseMainWindowWhenUp);
}

} // namespace
