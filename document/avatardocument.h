#pragma once

#include "document/canvashistory.h"
#include "document/sceneedit.h"
#include "document/scenestep.h"
#include "paint/avatarscene.h"

#include <QByteArray>
#include <QFlags>
#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class PictureLevels;
class BusyCursor;
class QRect;

// The avatar being made: one scene, the photo's size as typed, and the undo history of the
// canvas, whose steps act on the scene alone. The main window's controls are its views: they
// draw from it and turn drags, typing, the wheel and keys into its edits. Widget-free: a test
// edits, undoes and paints it without any window.
class AvatarDocument : public QObject {
    Q_OBJECT
public:
    enum class Part {
        Excavator = 0x1,
        PhotoPicture = 0x2,
        PhotoRect = 0x4,
        PhotoSizeTexts = 0x8,
        SloganText = 0x10,
        SloganPlace = 0x20,
        PhotoFraming = 0x40,
    };
    Q_DECLARE_FLAGS(Parts, Part)

    // The avatar a freshly started window shows, less its pictures (set them with reset).
    explicit AvatarDocument(QObject *parent = nullptr);
    ~AvatarDocument() override;

    const AvatarScene &scene() const { return current; }
    const PhotoSizeTexts &photoSizeTexts() const { return sizeTexts; }
    CanvasHistory &history() { return steps; }
    // Where the decodes of the scene's pictures at other sizes are kept, shared with the views.
    const std::shared_ptr<PictureLevels> &levels() const { return decodes; }

    // Without a step, for what is not undone on the canvas:
    // The scene and the texts as given; the history starts afresh.
    void reset(const AvatarScene &scene, const PhotoSizeTexts &texts);
    // As typed into 驾驶员宽, 驾驶员高 and 驾驶员标语 (which keep their own undo).
    void setPhotoWidthText(const QString &text);
    void setPhotoHeightText(const QString &text);
    void setSloganText(const QString &text);
    // The parts given their values at once, as a drag moves a layer, or a step applies itself.
    // Places are kept within the controls' limits (in the window's coordinates), a framing inside
    // the photo's picture; a new photo without a framing shows the whole picture.
    void change(const SceneEdit &edit);

    // As one step of the history, from what the parts hold now; nothing when nothing changes.
    void edit(const SceneEdit &to, StepMerge merge = {});
    // As one step from `before`, the parts holding `after` already (the end of a drag).
    void record(const SceneEdit &before, const SceneEdit &after);
    // What the parts that the edit names hold now.
    SceneEdit now(const SceneEdit &parts) const;

    // The photo's file decoded on the worker pool for the scene, the busy cursor showing
    // meanwhile; arrived is called on the GUI thread with the picture (null when the bytes do not
    // decode). Of photos asked for one after another only the latest arrives.
    void loadPhoto(const QByteArray &bytes,
                   std::function<void(const ScalablePicture &picture)> arrived);
    bool isLoadingPhoto() const { return loading > 0; }
    // Photos asked for whose decode has not come back yet.
    int photosOnTheirWay() const { return loading; }
    // How photo files are decoded: DecodePhoto, unless a test stands in.
    void setPhotoDecoder(std::function<ScalablePicture(const QByteArray &)> decoder);

    // The face in a photo (by default the scene's), searched on the worker pool under the busy
    // cursor; found is called on the GUI thread with the face in the photo's pixels (null for
    // none). Of searches asked for one after another only the latest is answered.
    void findPhotoFace(std::function<void(const QRect &face)> found);
    void findPhotoFace(const ScalablePicture &photo, std::function<void(const QRect &face)> found);
    bool isFindingFace() const { return faceSearches > 0; }

    // The avatar at one pixel per canvas pixel, as the file and the clipboard get it; null when
    // it cannot be painted (no memory for it).
    QImage paintedAvatar() const;
    // How the avatar is painted for that: PaintedAvatar, unless a test stands in.
    using AvatarPainter = std::function<QImage(const AvatarScene &scene, PictureLevels *levels)>;
    void setAvatarPainter(AvatarPainter painter);

signals:
    void changed(AvatarDocument::Parts parts);

private:
    void emitChanged(Parts parts);

    AvatarScene current;
    PhotoSizeTexts sizeTexts;
    std::shared_ptr<PictureLevels> decodes;
    std::function<ScalablePicture(const QByteArray &)> decodePhoto;
    AvatarPainter paintAvatar;
    void beginWork();
    void endWork();

    int photoRequest = 0; // the number of the latest photo asked for
    int loading = 0;
    int faceRequest = 0; // the number of the latest face search asked for
    int faceSearches = 0;
    std::unique_ptr<BusyCursor> busy;
    CanvasHistory steps; // last: its steps act on the members above
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AvatarDocument::Parts)
