#include "document/canvashistory.h"

CanvasHistory::CanvasHistory(QObject *parent) : QUndoStack(parent) {
    setUndoLimit(StepLimit);
    connect(this, &QUndoStack::indexChanged, this, [this] {
        if (!pushingInRun)
            endRun();
    });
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
