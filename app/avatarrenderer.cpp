#include "app/avatarrenderer.h"

#include "app/avatarwriter.h"
#include "app/catalogue.h"
#include "app/fileproblem.h"
#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "compose/export.h"
#include "compose/history.h"
#include "compose/layers.h"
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
QString quoted(const QString &text) {
    return u'"' + text + u'"';
}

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

// Types the text into the box as a whole, so its handler runs as after a user's edit.
void typeInto(EditboxEx *box, const QString &text) {
    box->setText(text);
    emit box->contentChanged();
}
} // namespace

AvatarRenderer::AvatarRenderer() : window(BuildMainWindow()) {
    if (!window)
        return;
    // Shown on the offscreen platform: the controls are then laid out and resized as on a
    // screen, and the capture renders them exactly as the window's export does.
    window->show();
    defaults = {window->canvas->pictureBytes(), window->driverPhoto->pictureBytes(),
                window->widthEdit->text(),      window->heightEdit->text(),
                window->sloganEdit->text(),     window->sloganLabel->text(),
                window->driverPhoto->pos(),     window->sloganLabel->pos()};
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
    // Each part is set only where it differs from what the window shows already: the state is
    // the same, and a picture is not decoded again for every avatar. A new photo decodes once on
    // a worker thread for both of its boxes while a new canvas picture decodes here. What an
    // early return leaves untaken is dropped with it.
    Pending<ScalablePicture> photo;
    if (window->driverPhoto->pictureBytes() != pictures.photo)
        photo = DecodeDriverPhotoAhead(*window, pictures.photo);
    if (QString problem = showPictures(request, pictures, photo); !problem.isEmpty())
        return {{}, problem};

    setPhotoSize(request);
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
                .arg(ToText(n), quoted(CataloguePath(n)), ReadProblem(CataloguePath(n)));
    } else if (!request.excavatorFile.isEmpty()) {
        pictures.canvas = ReadFileBytes(request.excavatorFile);
        if (pictures.canvas.isEmpty())
            return QStringLiteral("excavator file %1: %2")
                .arg(quoted(request.excavatorFile), ReadProblem(request.excavatorFile));
    }
    pictures.photo = defaults.photo;
    if (!request.photo.isEmpty()) {
        pictures.photo = ReadFileBytes(request.photo);
        if (pictures.photo.isEmpty())
            return QStringLiteral("photo %1: %2")
                .arg(quoted(request.photo), ReadProblem(request.photo));
    }
    return {};
}

QString AvatarRenderer::showPictures(const AvatarRequest &request, const Pictures &pictures,
                                     Pending<ScalablePicture> &photo) {
    PictureEx &canvas = *window->canvas;
    if (pictures.excavator > 0)
        ShowSelectedExcavator(*window, pictures.excavator, 1); // nothing when it shows already
    else if (canvas.pictureBytes() != pictures.canvas)
        canvas.setPictureBytes(pictures.canvas);
    if (canvas.picture().isNull() && pictures.excavator > 0)
        return QStringLiteral("excavator %1: %2: not a picture this program reads")
            .arg(ToText(pictures.excavator), quoted(CataloguePath(pictures.excavator)));
    if (canvas.picture().isNull() && !request.excavatorFile.isEmpty())
        return QStringLiteral("excavator file %1: not a picture this program reads")
            .arg(quoted(request.excavatorFile));
    if (!photo.isNull())
        ShowDriverPhoto(*window, photo.take());
    if (window->driverPhoto->picture().isNull() && !request.photo.isEmpty())
        return QStringLiteral("photo %1: not a picture this program reads")
            .arg(quoted(request.photo));
    return {};
}

void AvatarRenderer::setPhotoSize(const AvatarRequest &request) {
    const QString width = request.width.isEmpty() ? defaults.width : request.width;
    const QString height = request.height.isEmpty() ? defaults.height : request.height;
    if (window->widthEdit->text() != width)
        typeInto(window->widthEdit, width);
    if (window->heightEdit->text() != height)
        typeInto(window->heightEdit, height);
}

void AvatarRenderer::setSlogan(const AvatarRequest &request) {
    if (request.slogan) {
        if (window->sloganEdit->text() != *request.slogan ||
            window->sloganLabel->text() != *request.slogan)
            typeInto(window->sloganEdit, *request.slogan);
        return;
    }
    // A fresh window's label and box differ (the label has three leading blanks): both go back
    // to what they were, without the handler.
    if (window->sloganEdit->text() != defaults.sloganText)
        window->sloganEdit->setText(defaults.sloganText);
    if (window->sloganLabel->text() != defaults.sloganLabel)
        window->sloganLabel->setText(defaults.sloganLabel);
}
