#include "compose/history.h"

#include "ui/mainwindow.h"

#include <QApplication>

CanvasHistory::CanvasHistory(QObject *parent) : QUndoStack(parent) {
    setUndoLimit(StepLimit);
    connect(this, &QUndoStack::indexChanged, this, [this] {
        if (!pushingInRun)
            endRun();
    });
    // A run of arrow keys ends when the canvas loses the focus.
    connect(qApp, &QApplication::focusChanged, this, &CanvasHistory::endRun);
}

CanvasHistory::~CanvasHistory() {
    // The stack clears itself once this part of it is gone, and says so.
    disconnect(this, nullptr, this, nullptr);
}

void CanvasHistory::pushInRun(QUndoCommand *step) {
    pushingInRun = true;
    push(step);
    pushingInRun = false;
}

CanvasHistory &CanvasHistoryOf(MainWindow &window) {
    if (auto *history = window.findChild<CanvasHistory *>(QString(), Qt::FindDirectChildrenOnly))
        return *history;
    return *new CanvasHistory(&window);
}

void UndoCanvas(MainWindow &window) {
    CanvasHistoryOf(window).undo();
}

void RedoCanvas(MainWindow &window) {
    CanvasHistoryOf(window).redo();
}
