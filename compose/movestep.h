#pragma once

#include <QPoint>
#include <QPointer>
#include <QUndoCommand>
#include <QVector>
#include <QWidget>

class MainWindow;

// A step that moves controls lying on the canvas (the photo, the slogan) from one place to
// another; redo puts them at their new places, undo back at their old ones.
class MoveStep : public QUndoCommand {
public:
    struct Placement {
        QPointer<QWidget> control;
        QPoint from;
        QPoint to;
    };
    // Whether the next step of the same run merges into this one (a run of arrow keys).
    enum class Merge { Alone, KeyRun };

    MoveStep(QVector<Placement> placements, Merge merge, int run);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    QVector<Placement> placements;
    Merge merge;
    int run;
};

// Pushes a move of controls that are already at their new places (a drag, which moved them
// live) or are to be put there, as one step; nothing when none of them moves.
void PushMove(MainWindow &window, const QVector<MoveStep::Placement> &placements,
              MoveStep::Merge merge = MoveStep::Merge::Alone);
