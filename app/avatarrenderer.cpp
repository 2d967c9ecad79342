#include "app/avatarrenderer.h"

#include "app/catalogue.h"
#include "app/fileproblem.h"
#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "compose/export.h"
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
    // Each part is set only where it differs from what the window shows already: the state is
    // the same, and a picture is not decoded again for every avatar.
    if (QString problem = setCanvas(request); !problem.isEmpty())
        return problem;
    if (QString problem = setPhoto(request); !problem.isEmpty())
        return problem;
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

    const QByteArray bytes = EncodeCanvas(*window, *OutputFormat(request.out));
    if (bytes.isEmpty())
        return QStringLiteral("the canvas could not be captured");
    QString failure;
    if (!WriteFileBytes(request.out, bytes, &failure))
        return QStringLiteral("%1: %2").arg(quoted(request.out), failure);
    return {};
}

QString AvatarRenderer::setCanvas(const AvatarRequest &request) {
    PictureEx &canvas = *window->canvas;
    if (!request.excavator.isEmpty()) {
        const int n = ToInteger(request.excavator);
        // The list holds the default 12; a larger number reloads it with that count, as the
        // count box and 刷新挖掘机 do.
        if (ExcavatorImages().count() < n) {
            window->countEdit->setText(ToText(n));
            RefreshCatalogue(*window);
        }
        const QByteArray &bytes = ExcavatorImages().element(n);
        if (bytes.isEmpty())
            return QStringLiteral("excavator %1: %2: %3")
                .arg(ToText(n), quoted(CataloguePath(n)), ReadProblem(CataloguePath(n)));
        if (canvas.pictureBytes() != bytes)
            ShowSelectedExcavator(*window, n, 1);
        if (canvas.picture().isNull())
            return QStringLiteral("excavator %1: %2: not a picture this program reads")
                .arg(ToText(n), quoted(CataloguePath(n)));
        return {};
    }
    if (!request.excavatorFile.isEmpty()) {
        const QByteArray bytes = ReadFileBytes(request.excavatorFile);
        if (bytes.isEmpty())
            return QStringLiteral("excavator file %1: %2")
                .arg(quoted(request.excavatorFile), ReadProblem(request.excavatorFile));
        if (canvas.pictureBytes() != bytes)
            canvas.setPictureBytes(bytes);
        if (canvas.picture().isNull())
            return QStringLiteral("excavator file %1: not a picture this program reads")
                .arg(quoted(request.excavatorFile));
        return {};
    }
    if (canvas.pictureBytes() != defaults.canvas)
        canvas.setPictureBytes(defaults.canvas);
    return {};
}

QString AvatarRenderer::setPhoto(const AvatarRequest &request) {
    QByteArray bytes = defaults.photo;
    if (!request.photo.isEmpty()) {
        bytes = ReadFileBytes(request.photo);
        if (bytes.isEmpty())
            return QStringLiteral("photo %1: %2")
                .arg(quoted(request.photo), ReadProblem(request.photo));
    }
    if (window->driverPhoto->pictureBytes() != bytes)
        ShowDriverPhoto(*window, bytes);
    if (!request.photo.isEmpty() && window->driverPhoto->picture().isNull())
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
