/*
 * Turns moves of canvas controls into undoable steps. PushMove drops a move that changes nothing,
 * stamps the others with the history's run number and pushes them; the push runs redo() at once,
 * which leaves controls already at their new places where they are.
 */
#include "compose/movestep.h"

#include "compose/history.h"
#include "pack/control.h"

#include <algorithm>

namespace {
constexpr int KeyRunId = 1;

void place(QWidget *control, QPoint at) {
    if (control)
        control->move(ClampControlPosition(at.x()), ClampControlPosition(at.y()));
}
} // namespace

MoveStep::MoveStep(QVector<Placement> placements, Merge merge, int run)
    : placements(std::move(placements)), merge(merge), run(run) {}

void MoveStep::undo() {
    for (const Placement &p : placements)
        place(p.control, p.from);
}

void MoveStep::redo() {
    for (const Placement &p : placements)
        place(p.control, p.to);
}

int MoveStep::id() const {
    return merge == Merge::KeyRun ? KeyRunId : -1;
}

// QUndoStack asks this only of steps whose ids are equal and not -1, so the cast holds as long as
// no other command class on the stack returns KeyRunId.
bool MoveStep::mergeWith(const QUndoCommand *other) {
    const auto *next = static_cast<const MoveStep *>(other);
    if (next->run != run || next->placements.size() != placements.size())
        return false;
    for (qsizetype k = 0; k < placements.size(); ++k) {
        if (next->placements[k].control != placements[k].control)
            return false;
    }
    // Only the end moves on: 10 to 11 followed by 11 to 12 becomes 10 to 12, and one undo returns
    // to 10.
    for (qsizetype k = 0; k < placements.size(); ++k)
        placements[k].to = next->placements[k].to;
    // Keys that brought everything back leave no step.
    setObsolete(std::all_of(placements.cbegin(), placements.cend(),
                            [](const Placement &p) { return p.from == p.to; }));
    return true;
}

void PushMove(MainWindow &window, const QVector<MoveStep::Placement> &placements,
              MoveStep::Merge merge) {
    const bool moves = std::any_of(placements.cbegin(), placements.cend(),
                                   [](const MoveStep::Placement &p) { return p.from != p.to; });
    if (!moves)
        return;
    CanvasHistory &history = CanvasHistoryOf(window);
    auto *step = new MoveStep(placements, merge, history.run());
    // A plain push lets indexChanged end the run; pushInRun holds that back, so the next key can
    // still merge.
    if (merge == MoveStep::Merge::KeyRun)
        history.pushInRun(step);
    else
        history.push(step);
}
