#pragma once

#include <QByteArray>
#include <QPointer>
#include <QUndoCommand>
#include <QVector>

class MainWindow;
class PictureEx;

// A step that gives picture boxes new picture bytes: a new photo (the photo and its preview), a
// new excavator (the canvas). The boxes keep their sizes and places.
class PictureStep : public QUndoCommand {
public:
    PictureStep(const QVector<PictureEx *> &boxes, QByteArray before, QByteArray after);

    void undo() override;
    void redo() override;

private:
    void apply(const QByteArray &bytes);

    QVector<QPointer<PictureEx>> boxes;
    QByteArray before;
    QByteArray after;
};

// Shows the bytes in the boxes as one step, which undoes to the bytes the first box showed (the
// boxes show the same picture). Nothing when every box already shows those bytes.
void SetPicturesAsStep(MainWindow &window, const QVector<PictureEx *> &boxes,
                       const QByteArray &bytes);
