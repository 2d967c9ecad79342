#include "render/avatarrequest.h"

#include "paint/scenepictures.h"
#include "runtime/fileproblem.h"
#include "runtime/text.h"

#include <QFileInfo>

namespace {
// The number fields, named as each way of asking names them.
struct NumberField {
    QString AvatarRequest::*text;
    const char *option;
    const char *column;
};

const NumberField numberFields[] = {
    {&AvatarRequest::width, "--photo-size (width)", "width"},
    {&AvatarRequest::height, "--photo-size (height)", "height"},
    {&AvatarRequest::x, "--photo-at (x)", "x"},
    {&AvatarRequest::y, "--photo-at (y)", "y"},
    {&AvatarRequest::sloganX, "--slogan-at (x)", "slogan_x"},
    {&AvatarRequest::sloganY, "--slogan-at (y)", "slogan_y"},
};

} // namespace

std::optional<PictureFormat> OutputFormat(const QString &path) {
    return FormatForSuffix(QFileInfo(path).suffix());
}

QString RequestProblem(const AvatarRequest &request, FieldNames names) {
    const bool options = names == FieldNames::Options;
    if (request.out.isEmpty())
        return options ? QStringLiteral("--render needs a file to write")
                       : QStringLiteral("out: no file to write");
    if (!OutputFormat(request.out))
        return QStringLiteral("%1: the name must end in .png, .jpg, .jpeg or .gif")
            .arg(Quoted(request.out));
    if (!request.excavator.isEmpty() && !request.excavatorFile.isEmpty())
        return options ? QStringLiteral("--excavator and --excavator-file cannot both be given")
                       : QStringLiteral("excavator and excavator_file cannot both be given");
    if (!request.excavator.isEmpty()) {
        const QString name = options ? QStringLiteral("--excavator") : QStringLiteral("excavator");
        const int n = ToInteger(request.excavator);
        if (!ReadsAsNumber(request.excavator) || n < 1 || n > MaxCatalogueCount)
            return QStringLiteral("%1: %2 is not a catalogue number from 1 to %3")
                .arg(name, Quoted(request.excavator))
                .arg(MaxCatalogueCount);
    }
    for (const NumberField &field : numberFields) {
        const QString &text = request.*field.text;
        if (!text.isEmpty() && !ReadsAsNumber(text))
            return QStringLiteral("%1: %2 is not a number")
                .arg(QLatin1String(options ? field.option : field.column), Quoted(text));
    }
    return {};
}

QString PathFrom(const QString &path, const QString &folder) {
    if (path.isEmpty() || path.startsWith(u'/'))
        return path;
    // Joined by hand: QDir takes ":name" for a compiled-in file and leaves it as it is.
    return folder + u'/' + path;
}

AvatarRequest WithPathsFrom(const AvatarRequest &request, const QString &folder) {
    AvatarRequest resolved = request;
    for (QString AvatarRequest::*path :
         {&AvatarRequest::out, &AvatarRequest::excavatorFile, &AvatarRequest::photo})
        resolved.*path = PathFrom(request.*path, folder);
    return resolved;
}
