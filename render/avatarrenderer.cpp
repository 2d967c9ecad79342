/*
 * Builds the scene an AvatarRequest describes, paints it and writes it out. scene() copies the
 * defaults made in the constructor and overlays the request's fields, capture() paints the result
 * and render() encodes it; a stage that fails hands back a problem text, and the next one stops
 * when that is not empty. The defaults are not changed after construction. The state that requests
 * share is the decodes store, mutable so that the const methods can pass it on.
 */
#include "render/avatarrenderer.h"

#include "faces/faceinphoto.h"
#include "paint/framing.h"
#include "paint/paintavatar.h"
#include "paint/scenepictures.h"
#include "render/avatarwriter.h"
#include "runtime/fileproblem.h"
#include "runtime/files.h"
#include "runtime/geometry.h"
#include "runtime/text.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace {
// A place given in canvas pixels, kept in the controls' limits (in the window's coordinates) as a
// drag keeps it; a number that wrapped past 32 bits cannot overflow here.
int canvasCoordinate(int canvasOrigin, const QString &text) {
    // The limits apply to window coordinates, so the origin is added first and taken off last:
    // with an origin of 100, "50" is limited as 150 and, if that is within the limits, comes back
    // as 50.
    const qint64 at = qint64(canvasOrigin) + ToInteger(text);
    return ClampControlPosition(int(std::clamp<qint64>(at, std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max()))) -
           canvasOrigin;
}

QPoint placeOf(QPoint fallback, const QString &x, const QString &y) {
    const QPoint origin = CanvasRect.topLeft();
    return {x.isEmpty() ? fallback.x() : canvasCoordinate(origin.x(), x),
            y.isEmpty() ? fallback.y() : canvasCoordinate(origin.y(), y)};
}

// An empty text keeps the fallback as it is, without clamping; only typed text is limited.
int sideOf(int fallback, const QString &typed) {
    return typed.isEmpty() ? fallback : ClampControlExtent(ToInteger(typed));
}

QString notAPicture(const QString &what) {
    return QStringLiteral("%1: not a picture this program reads").arg(what);
}
} // namespace

AvatarRenderer::AvatarRenderer()
    : defaults(DefaultScene(DecodeExcavator(ReadFileBytes(DefaultExcavatorPath)),
                            DecodePhoto(ReadFileBytes(DefaultDriverPath)), CanvasBackdrop())) {}

AvatarRenderer::Scene AvatarRenderer::scene(const AvatarRequest &request) const {
    AvatarScene scene = defaults;
    // A catalogue number wins over a file here, but RequestProblem refuses a request that names
    // both. Empty bytes end the request before anything is decoded.
    if (!request.excavator.isEmpty()) {
        const int n = ToInteger(request.excavator);
        const QString path = CataloguePath(n);
        const QByteArray bytes = ReadFileBytes(path);
        const QString what = QStringLiteral("excavator %1: %2").arg(ToText(n), Quoted(path));
        if (bytes.isEmpty())
            return {{}, QStringLiteral("%1: %2").arg(what, ReadProblem(path))};
        // The file is read again for each request; only the decoding goes through the shared
        // store.
        scene.excavator = decodes.first(bytes, CanvasRect.size(), CatalogueExcavator);
        if (scene.excavator.isNull())
            return {{}, notAPicture(what)};
    } else if (!request.excavatorFile.isEmpty()) {
        const QByteArray bytes = ReadFileBytes(request.excavatorFile);
        const QString what = QStringLiteral("excavator file %1").arg(Quoted(request.excavatorFile));
        if (bytes.isEmpty())
            return {{}, QStringLiteral("%1: %2").arg(what, ReadProblem(request.excavatorFile))};
        scene.excavator = decodes.first(bytes, CanvasRect.size(), DecodeExcavator);
        if (scene.excavator.isNull())
            return {{}, notAPicture(what)};
    }
    if (!request.photo.isEmpty()) {
        const QByteArray bytes = ReadFileBytes(request.photo);
        const QString what = QStringLiteral("photo %1").arg(Quoted(request.photo));
        if (bytes.isEmpty())
            return {{}, QStringLiteral("%1: %2").arg(what, ReadProblem(request.photo))};
        scene.photo.picture =
            decodes.first(bytes, DriverPhotoFirstSize,
                          [this](const QByteArray &b) { return DecodePhoto(b, &decodes); });
        if (scene.photo.picture.isNull())
            return {{}, notAPicture(what)};
    }
    QRect &photo = scene.photo.rect;
    // The sides are independent: if the default is 120 x 160, a typed width of 200 within the
    // limits gives 200 x 160. This must come before the framing below, which uses photo.size().
    photo =
        QRect(placeOf(photo.topLeft(), request.x, request.y),
              QSize(sideOf(photo.width(), request.width), sideOf(photo.height(), request.height)));
    // Whole and Unreadable match neither branch and keep the framing from the defaults; it is
    // RequestProblem that stops unreadable text. The photo must already be replaced by now, since
    // both branches work on the picture that will be shown.
    const FrameRequest frame = ReadFrame(request.frame);
    if (frame.kind == FrameRequest::Kind::Part)
        scene.photo.framing = KeptFraming(frame.part, scene.photo.picture.naturalSize());
    if (frame.kind == FrameRequest::Kind::Face) {
        // As 框住脸部 frames it in the window; a line asking for a face where none is found
        // writes nothing.
        scene.photo.framing = FramingAroundFace(scene.photo.picture, photo.size(), &decodes);
        if (scene.photo.framing.isNull())
            return {{},
                    QStringLiteral("photo %1: no face found")
                        .arg(request.photo.isEmpty() ? QStringLiteral("(the default driver)")
                                                     : Quoted(request.photo))};
    }
    // An absent slogan keeps the default text, while one given as empty blanks it.
    if (request.slogan)
        scene.slogan.text = *request.slogan;
    scene.slogan.at = placeOf(scene.slogan.at, request.sloganX, request.sloganY);
    return {scene, {}};
}

AvatarRenderer::Capture AvatarRenderer::capture(const AvatarRequest &request) const {
    const Scene made = scene(request);
    if (!made.problem.isEmpty())
        return {{}, made.problem};
    const QImage canvas = PaintedAvatar(made.scene, &decodes);
    if (canvas.isNull())
        return {{}, QStringLiteral("the canvas could not be painted")};
    return {canvas, {}};
}

QString AvatarRenderer::render(const AvatarRequest &request) const {
    const Capture shot = capture(request);
    if (!shot.problem.isEmpty())
        return shot.problem;
    // The optional is dereferenced without a test, which holds only because RequestProblem has
    // already refused names that OutputFormat does not know.
    return WriteAvatar(shot.canvas, *OutputFormat(request.out), request.out);
}

QList<FileIdentity> AvatarRenderer::filesRead(const AvatarRequest &request) const {
    // Either may be empty and is then dropped in the loop below. Default pictures are not added
    // for fields left empty, as the constructor has already read them.
    QStringList named{request.photo, request.excavatorFile};
    if (!request.excavator.isEmpty())
        named.push_back(CataloguePath(ToInteger(request.excavator)));
    QList<FileIdentity> files;
    for (const QString &file : named) {
        if (!file.isEmpty())
            files.push_back(IdentifyFile(file));
    }
    return files;
}
