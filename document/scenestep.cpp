/*
 * Turns undo and redo into AvatarDocument::change() and joins steps of one run.
 */
#include "document/scenestep.h"

#include "document/avatardocument.h"

SceneStep::SceneStep(AvatarDocument &document, SceneEdit before, SceneEdit after, StepMerge merge,
                     int run)
    : document(document), before(std::move(before)), after(std::move(after)), merge(merge),
      run(run) {}

void SceneStep::undo() {
    document.change(before);
}

void SceneStep::redo() {
    document.change(after);
}

// QUndoStack tries a merge just where both ids are equal and not -1, so key and wheel runs stay
// apart and the cast in mergeWith() holds.
int SceneStep::id() const {
    return merge.kind == StepMerge::Kind::Alone ? -1 : int(merge.kind);
}

bool SceneStep::mergeWith(const QUndoCommand *other) {
    const auto *next = static_cast<const SceneStep *>(other);
    if (next->run != run || next->merge.anchor != merge.anchor || !next->after.sameParts(after))
        return false;
    // before stays, so one undo goes back to where the run began.
    after = next->after;
    // Keys or turns that brought everything back leave no step.
    setObsolete(after.sameAs(before));
    return true;
}
