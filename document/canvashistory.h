#pragma once

#include <QUndoStack>

// The undo history of what the canvas shows: photo and slogan moves, photo sizes from the wheel
// and the double click, new photos and new excavators. The edit boxes keep their own typing.
//
// Steps of a run merge into one: consecutive arrow-key moves, or wheel turns with the pointer
// held still. A run ends when any other step is pushed, a step is undone or redone, or endRun()
// is called (the window calls it when the keyboard focus moves).
class CanvasHistory : public QUndoStack {
    Q_OBJECT
public:
    static constexpr int StepLimit = 100;

    explicit CanvasHistory(QObject *parent = nullptr);
    ~CanvasHistory() override;

    // The run a step made now belongs to; steps merge only within one run.
    int run() const { return runNumber; }
    // Pushes a step that may merge into the one before it (QUndoCommand::mergeWith) while their
    // run goes on.
    void pushInRun(QUndoCommand *step);
    void endRun() { ++runNumber; }

private:
    int runNumber = 0;
    bool pushingInRun = false;
};
