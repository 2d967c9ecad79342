/*
 * Turns a grab on the canvas, the driver photo or the slogan label into a system drag that carries
 * the whole rendered avatar. When a drag starts, the canvas is encoded to PNG, the bytes are
 * stored as image data and also written to a file, and a reduced picture of them follows the
 * pointer. The files belong to a helper object parented to the window, so they share its lifetime.
 */
#include "compose/avatardrag.h"

#include "compose/export.h"
#include "pack/choiceboxex.h"
#include "pack/dragstarter.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "runtime/files.h"
#include "ui/mainwindow.h"

#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {
const QString DragFileName = QStringLiteral("铲影坊.png");
// The drag's picture under the pointer: big enough to recognise, small enough to see past.
constexpr int DragPictureSide = 96;

// The files the drags of one window name, as AvatarDragData describes.
class AvatarDragFiles : public QObject {
public:
    static AvatarDragFiles &of(MainWindow &window) {
        const QString name = QStringLiteral("avatarDragFiles");
        // The class declares no Q_OBJECT, so this lookup matches on the object name alone; no
        // other direct child of the window may bear it.
        auto *files = window.findChild<AvatarDragFiles *>(name, Qt::FindDirectChildrenOnly);
        return files ? *files : *new AvatarDragFiles(&window, name);
    }

    // The file for one more drag, holding the bytes; empty when it could not be written.
    QString write(const QByteArray &png) {
        if (!folder) {
            folder = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                     QStringLiteral("/chanyingfang-XXXXXX"));
            if (!folder->isValid()) {
                // Dropping the invalid folder lets the next drag try to create one again.
                folder.reset();
                return {};
            }
        }
        // The counter rises even when a write fails, so a number is not used twice: the first drag
        // gets folder 1, the next folder 2.
        const QString drag = folder->filePath(QString::number(++drags));
        const QString path = drag + u'/' + DragFileName;
        if (!QDir().mkdir(drag) || !WriteFileBytes(path, png))
            return {};
        return path;
    }

private:
    AvatarDragFiles(MainWindow *window, const QString &name) : QObject(window) {
        setObjectName(name);
    }

    std::unique_ptr<QTemporaryDir> folder; // made with the first drag
    int drags = 0;
};

void dragAvatarOut(MainWindow &window, QWidget *source, QPoint grabbed) {
    QMimeData *data = AvatarDragData(window);
    if (!data)
        return;
    auto *drag = new QDrag(source);
    drag->setMimeData(data);
    // Decoded from the bytes being carried, which saves a second capture.
    const QImage avatar = QImage::fromData(data->data(QStringLiteral("image/png")), "PNG");
    const qreal ratio = source->devicePixelRatioF();
    // Scaled in device pixels: at a ratio of 2 the picture is fitted into 192 x 192 and still
    // shows 96 wide.
    QImage picture = avatar.scaled(QSize(DragPictureSide, DragPictureSide) * ratio,
                                   Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    drag->setPixmap(QPixmap::fromImage(picture));
    // The grabbed point of the canvas stays under the pointer, as on the drag's picture.
    const QPoint onCanvas = window.canvas->mapFrom(&window, source->mapTo(&window, grabbed));
    // A canvas 192 wide gives 0.5, so a grab at x = 100 puts the hot spot at 50; the max avoids
    // dividing by zero.
    const qreal scale = qreal(DragPictureSide) / std::max(1, window.canvas->width());
    drag->setHotSpot(QPoint(std::clamp(int(onCanvas.x() * scale), 0, DragPictureSide - 1),
                            std::clamp(int(onCanvas.y() * scale), 0, DragPictureSide - 1)));
    // A copy only: the avatar stays where it is.
    drag->exec(Qt::CopyAction);
}
} // namespace

QMimeData *AvatarDragData(MainWindow &window) {
    const QByteArray png = EncodeCanvas(window, PictureFormat::Png);
    if (png.isEmpty())
        return nullptr;
    auto *data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png);
    if (const QString file = AvatarDragFiles::of(window).write(png); !file.isEmpty())
        data->setUrls({QUrl::fromLocalFile(file)});
    return data;
}

void OfferAvatarDrags(MainWindow &window) {
    // The callbacks can outlive the window, so they hold a guarded pointer and check it first.
    QPointer<MainWindow> w(&window);
    const auto offer = [w](QWidget *layer, const ChoiceboxEx *moves) {
        StartDragsFrom(
            layer, [moves] { return !moves || !moves->isChecked(); },
            [w, layer](QPoint grabbed) {
                if (w)
                    dragAvatarOut(*w, layer, grabbed);
            });
    };
    offer(window.canvas, nullptr);
    offer(window.driverPhoto, window.moveDriverCheck);
    offer(window.sloganLabel, window.moveSloganCheck);
}

// Qt gives a null source for drags from other applications, so those yield false.
bool IsAvatarDragFrom(const MainWindow &window, const QDropEvent &event) {
    const QObject *source = event.source();
    return source && (source == window.canvas || source == window.driverPhoto ||
                      source == window.sloganLabel);
}
