#pragma once

#include "pictures/scalablepicture.h"

#include <QByteArray>
#include <QPointer>
#include <QUndoCommand>
#include <QVector>

class MainWindow;
class PictureEx;

// A step that gives picture boxes a new picture: a new photo (the photo and its preview), a new
// excavator (the canvas). The boxes keep their sizes and places. The step keeps both pictures
// decoded, so undoing and redoing decode nothing.
class PictureStep : public QUndoCommand {
public:
    PictureStep(const QVector<PictureEx *> &boxes, ScalablePicture before, ScalablePicture after);

    void undo() override;
    void redo() override;

private:
    void apply(const ScalablePicture &picture);

    QVector<QPointer<PictureEx>> boxes;
    ScalablePicture before;
    ScalablePicture after;
};

// Shows the bytes in the boxes as one step, which undoes to what the first box showed (the boxes
// show the same picture). The bytes are decoded once for all the boxes, only as large as the
// largest of them needs. Nothing when every box already shows those bytes.
void SetPicturesAsStep(MainWindow &window, const QVector<PictureEx *> &boxes,
                       const QByteArray &bytes);
// The pixels of the largest of the boxes, at their screens' scale: what a picture shown in all of
// them must serve.
QSize LargestShownSize(const QVector<PictureEx *> &boxes);
// The same with the picture already decoded, such as a catalogue picture kept only as such.
void SetPicturesAsStep(MainWindow &window, const QVector<PictureEx *> &boxes,
                       const ScalablePicture &picture);
