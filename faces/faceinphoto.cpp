/*
 * Runs the face search on a photo: FaceSearchPicture() picks a copy to search, FindFaces()
 * searches it, ChooseFace() takes one face and FaceFraming() builds the framing around it. A null
 * picture or rectangle passes from step to step as nothing found.
 */
#include "faces/faceinphoto.h"

#include "faces/chooseface.h"
#include "faces/faceframing.h"
#include "faces/findfaces.h"
#include "pictures/decode.h"
#include "pictures/picturelevels.h"
#include "pictures/reduceddecode.h"

QImage FaceSearchPicture(const ScalablePicture &photo, PictureLevels *levels) {
    const QSize natural = photo.naturalSize();
    if (photo.isNull())
        return {};
    const QSize search = FaceSearchSize(natural);
    // Enough already: a copy the photo was decoded at for its box, or a small photo whole.
    if (photo.decoded().width() >= search.width() && photo.decoded().height() >= search.height())
        return photo.decoded();
    // Nothing to decode anew from, so the smaller copy has to do.
    if (photo.bytes().isEmpty())
        return photo.decoded();
    if (photo.decodesReduced()) {
        const QImage reduced = DecodePicture(photo.bytes(), JpegReducedSize(natural, search));
        return reduced.isNull() ? photo.decoded() : reduced;
    }
    // The whole decode, scaled to the search by the search itself.
    const ScalablePicture whole = levels
                                      ? levels->at(photo, QSize(natural.width(), natural.height()))
                                      : photo.decodedFor(natural);
    return whole.decoded();
}

QRect FaceInPhoto(const ScalablePicture &photo, PictureLevels *levels) {
    const QImage searched = FaceSearchPicture(photo, levels);
    if (searched.isNull())
        return {};
    // The copy may be of another size than the photo; passing the natural size brings the faces
    // back in the photo's pixels.
    return ChooseFace(FindFaces(searched, photo.naturalSize()), photo.naturalSize());
}

QRect FramingAroundFace(const ScalablePicture &photo, QSize box, PictureLevels *levels) {
    // An empty box could give no framing, so the search is spared.
    const QRect face = box.isEmpty() ? QRect() : FaceInPhoto(photo, levels);
    return face.isNull() ? QRect() : FaceFraming(face, photo.naturalSize(), box);
}
