#include "app/openwith.h"

#include "app/fileproblem.h"
#include "compose/history.h"
#include "compose/layers.h"
#include "pack/pictureex.h"
#include "pictures/decode.h"
#include "runtime/files.h"
#include "ui/mainwindow.h"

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
    const ScalablePicture photo = DecodeDriverPhotoAhead(window, bytes).take();
    if (photo.isNull()) {
        // Told from the headers: too big, with its size, apart from no picture at all. One that
        // passes them did not decode.
        DecodeOutcome why = CheckPicture(bytes);
        if (why.problem == PictureProblem::None)
            why.problem = PictureProblem::Damaged;
        return refuse(path, DescribePictureProblem(why));
    }
    ShowDriverPhoto(window, photo);
    // The photo the window opens with is where its history starts, not a step to undo.
    CanvasHistoryOf(window).clear();
}
