/*
 * Applies edits to one scene and reports which parts changed. An undoable edit goes through edit()
 * or record() into a SceneStep; pushing it on the history runs its redo, which comes back to
 * change(), and undo takes the same way. change() limits the values, writes the parts that differ
 * and sends one signal after the last write. Photo decodes and face searches run on the pool with
 * copies, and their answers are checked against request numbers.
 */
#include "document/avatardocument.h"

#include "faces/faceinphoto.h"
#include "paint/framing.h"
#include "paint/paintavatar.h"
#include "paint/scenepictures.h"
#include "pictures/picturelevels.h"
#include "runtime/busycursor.h"
#include "runtime/delivery.h"
#include "runtime/geometry.h"
#include "runtime/text.h"

namespace {
// A place in canvas pixels kept where a control may lie in the window.
QPoint keptPlace(QPoint inCanvas) {
    // The limits are stated in window coordinates, so the place goes there, is clamped and comes
    // back.
    return InCanvas(ClampControlPlace(InWindow(inCanvas)));
}

int side(const QString &typed) {
    return ClampControlExtent(ToInteger(typed));
}
} // namespace

// decodes is declared ahead of decodePhoto and so is initialised first; the decoder holds its own
// share of it, so a decode on the pool does not depend on the document's life.
AvatarDocument::AvatarDocument(QObject *parent)
    : QObject(parent), decodes(std::make_shared<PictureLevels>()),
      decodePhoto(
          [levels = decodes](const QByteArray &bytes) { return DecodePhoto(bytes, levels.get()); }),
      paintAvatar(PaintedAvatar) {
    current = DefaultScene({}, {}, {});
    sizeTexts = {ToText(DriverPhotoRect.width()), ToText(DriverPhotoRect.height())};
}

// Defined here, where BusyCursor is a complete type, as the unique_ptr to it needs.
AvatarDocument::~AvatarDocument() = default;

void AvatarDocument::emitChanged(Parts parts) {
    if (parts)
        emit changed(parts);
}

void AvatarDocument::reset(const AvatarScene &scene, const PhotoSizeTexts &texts) {
    // The old steps hold values of the previous scene and must not be applied to the new one.
    steps.clear();
    current = scene;
    sizeTexts = texts;
    // The texts decide the size, whatever size the given scene's rectangle has.
    current.photo.rect.setSize(QSize(side(texts.width), side(texts.height)));
    emit changed(Part::Excavator | Part::PhotoPicture | Part::PhotoFraming | Part::PhotoRect |
                 Part::PhotoSizeTexts | Part::SloganText | Part::SloganPlace);
}

void AvatarDocument::setPhotoWidthText(const QString &text) {
    change({.photoSize = PhotoSizeTexts{text, sizeTexts.height}});
}

void AvatarDocument::setPhotoHeightText(const QString &text) {
    change({.photoSize = PhotoSizeTexts{sizeTexts.width, text}});
}

void AvatarDocument::setSloganText(const QString &text) {
    if (current.slogan.text == text)
        return;
    current.slogan.text = text;
    emit changed(Part::SloganText);
}

void AvatarDocument::change(const SceneEdit &given) {
    // A new photo fills its box, as the first one did, unless a framing comes with it.
    SceneEdit edit = given;
    if (edit.photo && !edit.photoFraming)
        edit.photoFraming = QRect();
    Parts parts;
    if (edit.excavator && !edit.excavator->isSameAs(current.excavator)) {
        current.excavator = *edit.excavator;
        parts |= Part::Excavator;
    }
    if (edit.photo && !edit.photo->isSameAs(current.photo.picture)) {
        current.photo.picture = *edit.photo;
        parts |= Part::PhotoPicture;
    }
    if (edit.photoFraming) {
        // Measured against the picture just set above, so the photo has to be handled before its
        // framing.
        const QRect framing = KeptFraming(*edit.photoFraming, current.photo.picture.naturalSize());
        if (framing != current.photo.framing) {
            current.photo.framing = framing;
            parts |= Part::PhotoFraming;
        }
    }
    // Move and resize work on one copy, so PhotoRect is not raised when a new text gives the same
    // side.
    QRect rect = current.photo.rect;
    if (edit.photoAt)
        rect.moveTopLeft(keptPlace(*edit.photoAt));
    if (edit.photoSize && *edit.photoSize != sizeTexts) {
        sizeTexts = *edit.photoSize;
        rect.setSize(QSize(side(sizeTexts.width), side(sizeTexts.height)));
        parts |= Part::PhotoSizeTexts;
    }
    if (rect != current.photo.rect) {
        current.photo.rect = rect;
        parts |= Part::PhotoRect;
    }
    if (edit.sloganAt && keptPlace(*edit.sloganAt) != current.slogan.at) {
        current.slogan.at = keptPlace(*edit.sloganAt);
        parts |= Part::SloganPlace;
    }
    emitChanged(parts);
}

// The values in parts are ignored; which of them are set selects what is read, so the result names
// the same parts.
SceneEdit AvatarDocument::now(const SceneEdit &parts) const {
    SceneEdit values;
    if (parts.excavator)
        values.excavator = current.excavator;
    if (parts.photo)
        values.photo = current.photo.picture;
    if (parts.photoFraming)
        values.photoFraming = current.photo.framing;
    if (parts.photoAt)
        values.photoAt = current.photo.rect.topLeft();
    if (parts.photoSize)
        values.photoSize = sizeTexts;
    if (parts.sloganAt)
        values.sloganAt = current.slogan.at;
    return values;
}

void AvatarDocument::edit(const SceneEdit &to, StepMerge merge) {
    SceneEdit after = to;
    if (after.photo && !after.photoFraming)
        after.photoFraming = QRect();
    // Taken after the framing was filled in, so that undoing a new photo brings back the old
    // framing with the old picture.
    const SceneEdit before = now(after);
    // As the parts will hold them: a place beyond the limits is where the layer stops.
    if (after.photoAt)
        after.photoAt = keptPlace(*after.photoAt);
    if (after.sloganAt)
        after.sloganAt = keptPlace(*after.sloganAt);
    if (after.photoFraming)
        after.photoFraming =
            KeptFraming(*after.photoFraming,
                        (after.photo ? *after.photo : current.photo.picture).naturalSize());
    // The new values are limited by now, so a move further past a limit already reached makes no
    // step.
    if (after.sameAs(before))
        return;
    // The stack owns the step from the push on and may delete it there by merging, so it is not
    // used afterwards. A plain push ends the run; pushInRun keeps its number for the next step.
    auto *step = new SceneStep(*this, before, after, merge, steps.run());
    if (merge.kind == StepMerge::Kind::Alone)
        steps.push(step);
    else
        steps.pushInRun(step);
}

void AvatarDocument::record(const SceneEdit &before, const SceneEdit &after) {
    if (after.sameAs(before))
        return;
    // The push runs redo, which finds the parts holding these values already and signals nothing.
    steps.push(new SceneStep(*this, before, after, {}, steps.run()));
}

void AvatarDocument::setPhotoDecoder(std::function<ScalablePicture(const QByteArray &)> decoder) {
    decodePhoto = std::move(decoder);
}

void AvatarDocument::beginWork() {
    // Tested before the caller raises its counter, and in endWork after it is lowered, so
    // overlapping work shares one cursor.
    if (loading + faceSearches == 0)
        busy = std::make_unique<BusyCursor>();
}

void AvatarDocument::endWork() {
    if (loading + faceSearches == 0)
        busy.reset();
}

void AvatarDocument::loadPhoto(const QByteArray &bytes,
                               std::function<void(const ScalablePicture &)> arrived) {
    // With requests 1 and 2 out, the answer to 1 is dropped because photoRequest is 2, even if it
    // comes last; it still lowers the counter.
    const int request = ++photoRequest;
    beginWork();
    ++loading;
    DeliverFromPool<ScalablePicture>(
        this, [decode = decodePhoto, bytes] { return decode(bytes); },
        [this, request, arrived = std::move(arrived)](ScalablePicture picture) {
            --loading;
            endWork();
            // A photo asked for later has the last word, whichever decode ends first.
            if (request == photoRequest)
                arrived(picture);
        });
}

void AvatarDocument::findPhotoFace(std::function<void(const QRect &)> found) {
    const ScalablePicture photo = current.photo.picture;
    findPhotoFace(photo, [this, photo, found = std::move(found)](const QRect &face) {
        // None once the photo has changed: the face was found in another.
        if (current.photo.picture.isSameAs(photo))
            found(face);
    });
}

void AvatarDocument::findPhotoFace(const ScalablePicture &photo,
                                   std::function<void(const QRect &)> found) {
    const int request = ++faceRequest;
    beginWork();
    ++faceSearches;
    DeliverFromPool<QRect>(
        this, [photo, levels = decodes] { return FaceInPhoto(photo, levels.get()); },
        [this, request, photo, found = std::move(found)](QRect face) {
            --faceSearches;
            endWork();
            if (request == faceRequest)
                found(face);
        });
}

QImage AvatarDocument::paintedAvatar() const {
    return paintAvatar(current, decodes.get());
}

void AvatarDocument::setAvatarPainter(AvatarPainter painter) {
    paintAvatar = std::move(painter);
}
