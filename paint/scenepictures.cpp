/*
 * Turns file bytes into the pictures of a scene and assembles the default scene from them. Photos
 * and small catalogue files are decoded through ScalablePicture for the size needed first, while
 * large catalogue files are decoded once and reduced to the canvas's size. The backdrop is cut out
 * of the window's background.
 */
#include "paint/scenepictures.h"

#include "pictures/decode.h"
#include "pictures/fit.h"
#include "pictures/picturelevels.h"
#include "pictures/reduceddecode.h"
#include "runtime/files.h"
#include "runtime/rundirectory.h"
#include "runtime/text.h"

ScalablePicture DecodePhoto(const QByteArray &bytes, PictureLevels *levels) {
    QImage whole;
    // The whole decode is asked for only when there are levels to keep it, and it can stay null.
    const ScalablePicture photo =
        ScalablePicture::decodeFor(bytes, DriverPhotoFirstSize, levels ? &whole : nullptr);
    if (levels && !whole.isNull())
        levels->keep(photo.withDecode(whole));
    return photo;
}

ScalablePicture DecodeExcavator(const QByteArray &bytes) {
    return ScalablePicture::decodeFor(bytes, CanvasRect.size());
}

QString CataloguePath(int i) {
    return RunDirectory() + QStringLiteral("/images/挖掘机 (") + ToText(i) +
           QStringLiteral(").jpg");
}

// Decoded once: a JPEG straight at an eighth, a quarter or a half where that is still about twice
// the canvas's size: scaled from less, the canvas's picture is visibly softer (measured: from
// 1.15 times its size, 82% of the sharpness; from 1.9 times, 95%).
FittedExcavator FitExcavatorToCanvas(const QByteArray &bytes) {
    const QSize canvas = CanvasRect.size();
    const QSize jpeg = JpegPictureSize(bytes);
    const QSize jpegFit = FitRect(jpeg, canvas).size();
    // With a canvas of 260 x 260, a JPEG of 4000 x 2000 fits at 260 x 130; 1.9 times that is 494 x
    // 247, which an eighth, 500 x 250, still reaches.
    const QImage decoded = jpeg.isValid()
                               ? DecodeJpegAtLeast(bytes, jpeg, (QSizeF(jpegFit) * 1.9).toSize())
                               : DecodePicture(bytes);
    if (decoded.isNull())
        return {};
    // A JPEG's decode may be a reduced one, so its size cannot stand for the picture's own.
    const QSize natural = jpeg.isValid() ? jpeg : decoded.size();
    const QSize fitted = FitRect(natural, canvas).size();
    return {decoded,
            decoded.size() == fitted
                ? decoded
                : decoded.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
            natural};
}

ScalablePicture CatalogueExcavator(const QByteArray &bytes) {
    if (bytes.size() <= KeptCatalogueBytes)
        return DecodeExcavator(bytes);
    const FittedExcavator fitted = FitExcavatorToCanvas(bytes);
    // Without the bytes the picture has only this canvas-sized image to be drawn from; bytes that
    // do not decode give a null image here.
    return ScalablePicture(QByteArray(), fitted.fitted, fitted.natural);
}

QImage CanvasBackdrop(qreal ratio) {
    // Decoded as the skin decodes it, straight at the stretched size, then cut.
    const QImage background =
        DecodePicture(ReadFileBytes(MainBackgroundPath), MainBackgroundRect.size() * ratio);
    if (background.isNull())
        return {};
    const QRect canvas = CanvasRect.translated(-MainBackgroundRect.topLeft());
    // The background was decoded ratio times larger, so the cut scales with it: at ratio 2 a
    // canvas at (10, 20) is cut from (20, 40). The ratio set on the part makes it draw at the
    // canvas's size again.
    QImage part = background.copy(QRect(canvas.topLeft() * ratio, canvas.size() * ratio));
    part.setDevicePixelRatio(ratio);
    return part;
}

AvatarScene DefaultScene(const ScalablePicture &excavator, const ScalablePicture &photo,
                         const QImage &backdrop) {
    AvatarScene scene;
    scene.backdrop = backdrop;
    scene.excavator = excavator;
    scene.photo = {photo, QRect(InCanvas(DriverPhotoRect.topLeft()), DriverPhotoRect.size()),
                   QRect()};
    scene.slogan.text = QString::fromUtf8(DefaultSlogan);
    scene.slogan.at = InCanvas(SloganLabelRect.topLeft());
    scene.slogan.size = SloganLabelRect.size();
    scene.slogan.look = SloganLook();
    return scene;
}
