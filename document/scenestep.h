#pragma once

#include "document/sceneedit.h"

#include <QPoint>
#include <QUndoCommand>

class AvatarDocument;

// How a step joins the one before it while their run goes on (CanvasHistory): a run of arrow
// keys is one step, and so are wheel turns about one point held still.
struct StepMerge {
    enum class Kind { Alone, KeyRun, WheelRun };
    Kind kind = Kind::Alone;
    QPoint anchor = {}; // the wheel's point, in canvas pixels
};

// One step of the canvas history: redo gives the parts their new values, undo their old ones.
class SceneStep : public QUndoCommand {
public:
    SceneStep(AvatarDocument &document, SceneEdit before, SceneEdit after, StepMerge merge,
              int run);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    AvatarDocument &document;
    SceneEdit before;
    SceneEdit after;
    StepMerge merge;
    int run;
};
