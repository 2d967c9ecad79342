#include "compose/offeredphoto.h"

#include "compose/layers.h"
#include "pack/commondlg.h"
#include "runtime/busycursor.h"
#include "runtime/files.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QMimeDatabase>
#include <QUrl>

namespace {
const QString PngType = QStringLiteral("image/png");

bool isPictureType(const QMimeDatabase &types, const QString &name, const QString &filter) {
    if (!name.startsWith(QLatin1String("image/")))
        return false;
    const QMimeType type = types.mimeTypeForName(name);
    if (!type.isValid())
        return false;
    for (const QString &suffix : type.suffixes()) {
        if (FilterMatches(filter, QStringLiteral("photo.") + suffix))
            return true;
    }
    return false;
}

QString encodedType(const QMimeData &data, const QString &filter) {
    QStringList types = data.formats();
    // Lossless and read by every decoder: first when offered among others.
    if (types.removeAll(PngType) > 0)
        types.prepend(PngType);
    const QMimeDatabase database;
    for (const QString &type : std::as_const(types)) {
        if (isPictureType(database, type, filter))
            return type;
    }
    return {};
}

// A regular file (or a link to one) whose name the filter lists: not a folder, a FIFO or a
// device, whatever its name says.
bool isPictureFile(const QString &path, const QString &filter) {
    const QFileInfo file(path);
    return file.isAbsolute() && FilterMatches(filter, file.fileName()) && file.isFile();
}

QString fileFromUrls(const QMimeData &data, const QString &filter) {
    if (!data.hasUrls())
        return {};
    for (const QUrl &url : data.urls()) {
        if (url.isLocalFile() && isPictureFile(url.toLocalFile(), filter))
            return url.toLocalFile();
    }
    return {};
}

// One line holding one absolute path or file URL, as a file manager's "copy path" gives it.
QString fileFromText(const QMimeData &data, const QString &filter) {
    if (!data.hasText())
        return {};
    const QString text = data.text().trimmed();
    if (text.isEmpty() || text.contains(QLatin1Char('\n')))
        return {};
    const QString path =
        text.startsWith(QLatin1String("file:")) ? QUrl(text).toLocalFile() : QDir::cleanPath(text);
    return isPictureFile(path, filter) ? path : QString();
}

QByteArray pngBytes(const QImage &image) {
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // zlib level 1: the bytes only travel to the decoder and stay in the photo's box; a phone
    // photo at the default level would take seconds.
    constexpr int FastPngQuality = 80;
    if (!image.save(&buffer, "PNG", FastPngQuality))
        return {};
    return bytes;
}
} // namespace

OfferedPhoto FindOfferedPhoto(const QMimeData *data, const QString &filter) {
    using Kind = OfferedPhoto::Kind;
    if (!data)
        return {};
    if (const QString type = encodedType(*data, filter); !type.isEmpty())
        return {Kind::Encoded, type};
    if (const QString path = fileFromUrls(*data, filter); !path.isEmpty())
        return {Kind::File, path};
    if (data->hasImage())
        return {Kind::Image, {}};
    if (const QString path = fileFromText(*data, filter); !path.isEmpty())
        return {Kind::File, path};
    return {};
}

QByteArray OfferedPhotoBytes(const QMimeData *data, const OfferedPhoto &photo) {
    if (!data)
        return {};
    switch (photo.kind) {
    case OfferedPhoto::Kind::Encoded:
        return data->data(photo.where);
    case OfferedPhoto::Kind::File:
        return ReadFileBytes(photo.where);
    case OfferedPhoto::Kind::Image:
        return pngBytes(qvariant_cast<QImage>(data->imageData()));
    case OfferedPhoto::Kind::None:
        break;
    }
    return {};
}

bool TakeOfferedPhoto(MainWindow &window, const QMimeData *data, const OfferedPhoto &photo) {
    if (!photo.found())
        return false;
    const BusyCursor busy;
    const QByteArray bytes = OfferedPhotoBytes(data, photo);
    if (bytes.isEmpty() && photo.kind != OfferedPhoto::Kind::File)
        return false;
    ShowDriverPhoto(window, bytes, {}, NoPhoto::KeepsWhenTooBig);
    return true;
}
