/*
 * Gives several picture boxes one shared picture as an undoable step. Both forms of
 * SetPicturesAsStep leave early when there are no boxes or nothing would change, and otherwise
 * push a PictureStep holding the old and the new picture. Building the step touches no box; the
 * boxes change when the history runs redo or undo, which both go through apply.
 */
#include "compose/picturestep.h"

#include "compose/history.h"
#include "pack/pictureex.h"
#include "runtime/busycursor.h"

#include <algorithm>

PictureStep::PictureStep(const QVector<PictureEx *> &shown, ScalablePicture before,
                         ScalablePicture after)
    : before(std::move(before)), after(std::move(after)) {
    // Kept as guarded pointers, since a step can outlive a box; apply skips those that are gone.
    for (PictureEx *box : shown)
        boxes.push_back(box);
}

void PictureStep::apply(const ScalablePicture &picture) {
    // A large photo shown in a new size may be decoded again.
    const BusyCursor busy;
    for (const QPointer<PictureEx> &box : std::as_const(boxes)) {
        if (box)
            box->setPicture(picture);
    }
}

void PictureStep::undo() {
    apply(before);
}

void PictureStep::redo() {
    apply(after);
}

namespace {
void pushStep(MainWindow &window, const QVector<PictureEx *> &boxes,
              const ScalablePicture &picture) {
    // Taking the first box needs a list that is not empty, which both callers check beforehand.
    CanvasHistoryOf(window).push(new PictureStep(boxes, boxes.front()->shownPicture(), picture));
}
} // namespace

void SetPicturesAsStep(MainWindow &window, const QVector<PictureEx *> &boxes,
                       const QByteArray &bytes) {
    if (boxes.isEmpty())
        return;
    // The same file chosen again changes nothing that could be undone.
    const bool same = std::all_of(boxes.cbegin(), boxes.cend(), [&](const PictureEx *box) {
        return box->pictureBytes() == bytes;
    });
    // Settled on the raw bytes before any decoding, so a repeated choice costs no decode.
    if (same)
        return;
    const BusyCursor busy; // a phone photo takes a moment
    pushStep(window, boxes, ScalablePicture::decodeFor(bytes, LargestShownSize(boxes)));
}

QSize LargestShownSize(const QVector<PictureEx *> &boxes) {
    QSize largest(0, 0);
    // Width and height grow separately: boxes of 100 x 40 and 60 x 80 pixels give 100 x 80, a size
    // neither of them has.
    for (const PictureEx *box : boxes)
        largest = largest.expandedTo(box->size() * box->devicePixelRatioF());
    return largest;
}

void SetPicturesAsStep(MainWindow &window, const QVector<PictureEx *> &boxes,
                       const ScalablePicture &picture) {
    if (boxes.isEmpty())
        return;
    const bool same = std::all_of(boxes.cbegin(), boxes.cend(), [&](const PictureEx *box) {
        return box->shownPicture().isSameAs(picture);
    });
    if (!same)
        pushStep(window, boxes, picture);
}
