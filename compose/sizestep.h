#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QUndoCommand>

#include <optional>

class MainWindow;

// The photo's size as its two boxes hold it, and its place.
struct DriverFrame {
    QString widthText;
    QString heightText;
    QPoint place;
    bool operator==(const DriverFrame &) const = default;
};

DriverFrame CurrentDriverFrame(const MainWindow &window);

// A step that sizes the photo through 驾驶员宽 and 驾驶员高, their handlers running as if the
// texts were typed, and puts it at its place. Wheel turns about one point of the window (the
// pointer, held still) merge while their run goes on.
class DriverSizeStep : public QUndoCommand {
public:
    DriverSizeStep(MainWindow &window, DriverFrame before, DriverFrame after,
                   std::optional<QPoint> wheelAnchor, int run);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    void apply(const DriverFrame &frame);

    QPointer<MainWindow> window;
    DriverFrame before;
    DriverFrame after;
    std::optional<QPoint> wheelAnchor;
    int run;
};
