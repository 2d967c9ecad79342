/*
 * Undoes and redoes a change of the photo's size and place by way of its size boxes. A DriverFrame
 * holds one such state, and the step keeps two, which undo and redo hand to apply.
 */
#include "compose/sizestep.h"

#include "pack/control.h"
#include "pack/editboxex.h"
#include "pack/pictureex.h"
#include "ui/mainwindow.h"

namespace {
constexpr int WheelRunId = 2;
}

DriverFrame CurrentDriverFrame(const MainWindow &window) {
    return {window.widthEdit->text(), window.heightEdit->text(), window.driverPhoto->pos()};
}

DriverSizeStep::DriverSizeStep(MainWindow &window, DriverFrame before, DriverFrame after,
                               std::optional<QPoint> wheelAnchor, int run)
    : window(&window), before(std::move(before)), after(std::move(after)), wheelAnchor(wheelAnchor),
      run(run) {}

void DriverSizeStep::apply(const DriverFrame &frame) {
    if (!window)
        return;
    // As typed: the boxes' handlers size the photo, so boxes and photo stay one truth.
    window->widthEdit->enterText(frame.widthText);
    window->heightEdit->enterText(frame.heightText);
    // Moved after the texts are entered, so the place holds whatever the boxes' handlers do to the
    // photo.
    window->driverPhoto->move(ClampControlPosition(frame.place.x()),
                              ClampControlPosition(frame.place.y()));
}

void DriverSizeStep::undo() {
    apply(before);
}

void DriverSizeStep::redo() {
    apply(after);
}

int DriverSizeStep::id() const {
    // Qt does not try to merge a command whose id is -1, so a step without an anchor stays on its
    // own.
    return wheelAnchor ? WheelRunId : -1;
}

bool DriverSizeStep::mergeWith(const QUndoCommand *other) {
    const auto *next = static_cast<const DriverSizeStep *>(other);
    if (next->run != run || next->wheelAnchor != wheelAnchor)
        return false;
    after = next->after;
    // A run that ends where it began, say 100 to 110 and back to 100 at the same place, is marked
    // for the undo stack to drop.
    setObsolete(after == before);
    return true;
}
