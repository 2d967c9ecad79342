#pragma once

#include <QByteArray>
#include <QString>

class MainWindow;
class QMimeData;

// A driver photo that the clipboard or a drag offers, found without fetching any picture data:
// a drag is asked while it hovers, before anything is dropped.
struct OfferedPhoto {
    enum class Kind {
        None,    // nothing usable: no picture, or only folders, other files, remote addresses
        Encoded, // the bytes of a picture file under an image/* type: `where` is the type
        File,    // a local picture file named by a URL or a plain-text path: `where` is the path
        Image,   // a decoded picture only, as the toolkit hands it on
    };
    Kind kind = Kind::None;
    QString where;

    bool found() const { return kind != Kind::None; }
};

// What the data offers as a photo, in this order: the encoded bytes of a picture type the open
// filter lists (image/png first), so that they reach the program's own decoder with its limits;
// the first local file URL naming a regular file that the filter lists; a decoded picture; a
// plain-text absolute path or file URL naming such a file. `filter` is the open dialog's
// "name|*.jpg;*.png..." entry: a photo is what that dialog could have chosen.
OfferedPhoto FindOfferedPhoto(const QMimeData *data, const QString &filter);

// The offered photo as the bytes of a picture file: the encoded bytes as offered, the file read
// whole (bounded, never blocking), a decoded picture encoded as PNG. Empty when it cannot be had.
QByteArray OfferedPhotoBytes(const QMimeData *data, const OfferedPhoto &photo);

// The offered photo becomes the driver photo (ShowDriverPhoto), under the wait cursor: another
// program may take its time to hand the data over. A file that cannot be read empties the photo,
// as with 换人; data that was offered and then not handed over changes nothing. True when the
// photo was set.
bool TakeOfferedPhoto(MainWindow &window, const QMimeData *data, const OfferedPhoto &photo);
