#include "app/avatarrenderer.h"

#include "app/avatarwriter.h"
#include "app/catalogue.h"
#include "app/fileproblem.h"
#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "compose/export.h"
#include "compose/history.h"
#include "compose/layers.h"
#include "compose/picturestep.h"
#include "pack/control.h"
#include "pack/editboxex.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "ui/mainwindow.h"

#include <algorithm>
#include <limits>

namespace {

// A place given in canvas pixels as the window's own coordinates, kept in the controls' limits as
// a drag keeps it; a number that wrapped past 32 bits cannot overflow here.
int windowCoordinate(int canvasOrigin, const QString &text) {
    const qint64 at = qint64(canvasOrigin) + ToInteger(text);
    return ClampControlPosition(int(
        std::clamp<qint64>(at, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

QPoint placeOf(const QPoint &fallback, const QPoint &canvasOrigin, const QString &x,
               const QString &y) {
    return {x.isEmpty() ? fallback.x() : windowCoordinate(canvasOrigin.x(), x),
            y.isEmpty() ? fallback.y() : windowCoordinate(canvasOrigin.y(), y)};
}
} // namespace

AvatarRenderer::AvatarRenderer() : window(BuildMainWindow()) {
    if (!window)
        return;
    // Shown on the offscreen platform: the controls are then laid out and resized as on a
    // screen, and the capture renders them exactly as the window's export does.
    window->show();
    defaults.canvas = window->canvas->pictureBytes();
    defaults.photo = window->driverPhoto->pictureBytes();
    defaults.canvasLargest = LargestShownSize({window->canvas});
    defaults.photoLargest = LargestShownSize({window->driverPhoto, window->driverPreview});
    // What the built window shows serves as it was decoded there, for as long as it is.
    decoded.keep(window->canvas->shownPicture(), defaults.canvasLargest, true);
    decoded.keep(window->driverPhoto->shownPicture(), defaults.photoLargest, true);
    defaults.width = window->widthEdit->text();
    defaults.height = window->heightEdit->text();
    defaults.sloganText = window->sloganEdit->text();
    defaults.sloganLabel = window->sloganLabel->text();
    defaults.photoAt = window->driverPhoto->pos();
    defaults.sloganAt = window->sloganLabel->pos();
}

AvatarRenderer::~AvatarRenderer() {
    delete window;
}

QString AvatarRenderer::render(const AvatarRequest &request) {
    const Capture shot = capture(request);
    if (!shot.problem.isEmpty())
        return shot.problem;
    return WriteAvatar(shot.canvas, *OutputFormat(request.out), request.out);
}

bool AvatarRenderer::mayRead(const AvatarRequest &request, const QString &path) const {
    QStringList named{request.photo, request.excavatorFile};
    if (!request.excavator.isEmpty()) {
        const int n = ToInteger(request.excavator);
        if (ExcavatorImages().count() < n)
            return true;
        named.push_back(CataloguePath(n));
    }
    return std::any_of(named.cbegin(), named.cend(), [&](const QString &file) {
        return !file.isEmpty() && MayBeOneFile(file, path);
    });
}

AvatarRenderer::Capture AvatarRenderer::capture(const AvatarRequest &request) {
    // Nobody undoes here: the steps of the last avatar would only keep its pictures alive.
    CanvasHistoryOf(*window).clear();
    Pictures pictures;
    if (QString problem = readPictures(request, pictures); !problem.isEmpty())
        return {{}, problem};
    // Each avatar is drawn as in a freshly built window: the excavator pressed, the photo chosen
    // while its boxes have their first size, then its size typed, the places set, the slogan
    // typed. A part the window shows already is not set again, and a picture decoded for an
    // earlier avatar is not decoded again, where that leaves the same pixels. A new photo decodes
    // on a worker thread while the canvas picture decodes here.
    Pending<ScalablePicture> photoAhead;
    ScalablePicture photo = decoded.find(pictures.photo, defaults.photoLargest);
    if (photo.isNull())
        photoAhead =
            Pending<ScalablePicture>([bytes = pictures.photo, largest = defaults.photoLargest] {
                return ScalablePicture::decodeFor(bytes, largest);
            });
    if (QString problem = showCanvas(request, pictures); !problem.isEmpty())
        return {{}, problem};
    if (photo.isNull()) {
        photo = photoAhead.take();
        decoded.keep(photo, defaults.photoLargest);
    }
    showPhoto(photo);
    if (window->driverPhoto->picture().isNull() && !request.photo.isEmpty())
        return {{},
                QStringLiteral("photo %1: not a picture this program reads")
                    .arg(Quoted(request.photo))};

    setPhotoSize(request.width, request.height);
    const QPoint canvasOrigin = window->canvas->pos();
    const QPoint photoAt = placeOf(defaults.photoAt, canvasOrigin, request.x, request.y);
    if (window->driverPhoto->pos() != photoAt)
        window->driverPhoto->move(photoAt);
    setSlogan(request);
    const QPoint sloganAt =
        placeOf(defaults.sloganAt, canvasOrigin, request.sloganX, request.sloganY);
    if (window->sloganLabel->pos() != sloganAt)
        window->sloganLabel->move(sloganAt);

    const QImage canvas = CaptureCanvas(*window);
    if (canvas.isNull())
        return {{}, QStringLiteral("the canvas could not be captured")};
    return {canvas, {}};
}

QString AvatarRenderer::readPictures(const AvatarRequest &request, Pictures &pictures) {
    pictures.canvas = defaults.canvas;
    if (!request.excavator.isEmpty()) {
        const int n = ToInteger(request.excavator);
        // The list holds the default 12; a larger number reloads it with that count, as the
        // count box and 刷新挖掘机 do.
        if (ExcavatorImages().count() < n) {
            window->countEdit->setText(ToText(n));
            RefreshCatalogue(*window);
        }
        pictures.excavator = n;
        // A file too large to keep as read is kept as its picture alone; one kept as neither
        // could not be read, or did not decode (said once it is shown).
        const CatalogueElement &element = ExcavatorImages().element(n);
        pictures.canvas = element.bytes;
        if (element.bytes.isEmpty() && element.picture.isNull() &&
            ReadFileBytes(CataloguePath(n)).isEmpty())
            return QStringLiteral("excavator %1: %2: %3")
                .arg(ToText(n), Quoted(CataloguePath(n)), ReadProblem(CataloguePath(n)));
    } else if (!request.excavatorFile.isEmpty()) {
        pictures.canvas = ReadFileBytes(request.excavatorFile);
        if (pictures.canvas.isEmpty())
            return QStringLiteral("excavator file %1: %2")
                .arg(Quoted(request.excavatorFile), ReadProblem(request.excavatorFile));
    }
    pictures.photo = defaults.photo;
    if (!request.photo.isEmpty()) {
        pictures.photo = ReadFileBytes(request.photo);
        if (pictures.photo.isEmpty())
            return QStringLiteral("photo %1: %2")
                .arg(Quoted(request.photo), ReadProblem(request.photo));
    }
    return {};
}

// The excavator as pressing it in the list shows it; any other picture decoded the same way.
QString AvatarRenderer::showCanvas(const AvatarRequest &request, const Pictures &pictures) {
    PictureEx &canvas = *window->canvas;
    if (pictures.canvas.isEmpty() && pictures.excavator > 0) {
        ShowSelectedExcavator(*window, pictures.excavator, 1); // kept as its picture alone
    } else if (canvas.pictureBytes() != pictures.canvas) {
        ScalablePicture picture = decoded.find(pictures.canvas, defaults.canvasLargest);
        if (picture.isNull()) {
            picture = ScalablePicture::decodeFor(pictures.canvas, defaults.canvasLargest);
            decoded.keep(picture, defaults.canvasLargest);
        }
        SetPicturesAsStep(*window, {&canvas}, picture);
    }
    if (canvas.picture().isNull() && pictures.excavator > 0)
        return QStringLiteral("excavator %1: %2: not a picture this program reads")
            .arg(ToText(pictures.excavator), Quoted(CataloguePath(pictures.excavator)));
    if (canvas.picture().isNull() && !request.excavatorFile.isEmpty())
        return QStringLiteral("excavator file %1: not a picture this program reads")
            .arg(Quoted(request.excavatorFile));
    return {};
}

// Chosen while the boxes have their first size, so it is decoded as a freshly built window
// decodes it, whatever an earlier avatar left.
void AvatarRenderer::showPhoto(const ScalablePicture &photo) {
    PictureEx &box = *window->driverPhoto;
    const bool sized = window->widthEdit->text() == defaults.width &&
                       window->heightEdit->text() == defaults.height;
    if (sized && box.picture().cacheKey() == photo.decoded().cacheKey() &&
        box.pictureBytes() == photo.bytes())
        return;
    // Taken off first, so the old photo is not scaled to the first size for nothing, and the
    // new one is set even when the old came from the same file.
    box.setPicture(ScalablePicture());
    setPhotoSize(defaults.width, defaults.height);
    ShowDriverPhoto(*window, photo);
}

void AvatarRenderer::setPhotoSize(const QString &width, const QString &height) {
    const QString w = width.isEmpty() ? defaults.width : width;
    const QString h = height.isEmpty() ? defaults.height : height;
    if (window->widthEdit->text() != w)
        window->widthEdit->enterText(w);
    if (window->heightEdit->text() != h)
        window->heightEdit->enterText(h);
}

void AvatarRenderer::setSlogan(const AvatarRequest &request) {
    if (request.slogan) {
        if (window->sloganEdit->text() != *request.slogan ||
            window->sloganLabel->text() != *request.slogan)
            window->sloganEdit->enterText(*request.slogan);
        return;
    }
    // A fresh window's label and box differ (the label has three leading blanks): both go back
    // to what they were, without the handler.
    if (window->sloganEdit->text() != defaults.sloganText)
        window->sloganEdit->setText(defaults.sloganText);
    if (window->sloganLabel->text() != defaults.sloganLabel)
        window->sloganLabel->setText(defaults.sloganLabel);
}
