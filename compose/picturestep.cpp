#include "compose/picturestep.h"

#include "compose/history.h"
#include "pack/pictureex.h"
#include "runtime/busycursor.h"

#include <algorithm>

PictureStep::PictureStep(const QVector<PictureEx *> &shown, QByteArray before, QByteArray after)
    : before(std::move(before)), after(std::move(after)) {
    for (PictureEx *box : shown)
        boxes.push_back(box);
}

void PictureStep::apply(const QByteArray &bytes) {
    // A large photo takes a while to decode, done, undone or redone.
    const BusyCursor busy;
    for (const QPointer<PictureEx> &box : std::as_const(boxes)) {
        if (box)
            box->setPictureBytes(bytes);
    }
}

void PictureStep::undo() {
    apply(before);
}

void PictureStep::redo() {
    apply(after);
}

void SetPicturesAsStep(MainWindow &window, const QVector<PictureEx *> &boxes,
                       const QByteArray &bytes) {
    if (boxes.isEmpty())
        return;
    const QByteArray shown = boxes.front()->pictureBytes();
    // The same file chosen again changes nothing that could be undone.
    const bool same = std::all_of(boxes.cbegin(), boxes.cend(), [&](const PictureEx *box) {
        return box->pictureBytes() == bytes;
    });
    if (!same)
        CanvasHistoryOf(window).push(new PictureStep(boxes, shown, bytes));
}
