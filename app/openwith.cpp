#include "app/openwith.h"

#include "compose/photoface.h"
#include "pictures/decode.h"
#include "runtime/fileproblem.h"
#include "runtime/files.h"
#include "ui/mainwindow.h"

#include <QPointer>

#include <cstdio>

namespace {
void refuse(const QString &path, const QString &reason) {
    std::fprintf(stderr, "chanyingfang: photo \"%s\": %s\n", qUtf8Printable(path),
                 qUtf8Printable(reason));
}
} // namespace

void OpenPhotoArgument(MainWindow &window, const QString &path) {
    const QByteArray bytes = ReadFileBytes(path);
    if (bytes.isEmpty())
        return refuse(path, ReadProblem(path));
    // Decoded before anything is shown: a file that is no picture leaves the default photo as
    // it is, not taken off and put back.
    QPointer<MainWindow> owner(&window);
    window.document.loadPhoto(bytes, [owner, path, bytes](const ScalablePicture &photo) {
        if (!owner)
            return;
        if (photo.isNull()) {
            // Told from the headers: too big, with its size, apart from no picture at all. One
            // that passes them did not decode.
            DecodeOutcome why = CheckPicture(bytes);
            if (why.problem == PictureProblem::None)
                why.problem = PictureProblem::Damaged;
            return refuse(path, DescribePictureProblem(why));
        }
        // The photo the window opens with is where its history starts, not a step to undo.
        if (NewPhotosFramedByFace())
            return ShowFramedByFace(*owner, photo, AsStep::No);
        owner->document.change({.photo = photo});
    });
}
