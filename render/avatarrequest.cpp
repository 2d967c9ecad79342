/*
 * Checks a request's texts before any picture is opened and resolves its paths. RequestProblem
 * tests the output and the two excavator fields, then runs through the RequestOptions table,
 * sending given fields to fieldProblem, which judges them by the option's kind; the first problem
 * found is the one reported. WithPathsFrom walks the same table to join relative paths to a
 * folder. ReadFrame and OutputFormat serve both the checks here and the drawing later, so a text
 * is read the same way both times.
 */
#include "render/avatarrequest.h"

#include "paint/scenepictures.h"
#include "render/requestfields.h"
#include "runtime/fileproblem.h"
#include "runtime/text.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {
// How the user named a field: its option (with the part of a pair) or its column.
QString nameOf(const RequestOption &option, const RequestField &field, FieldNames names) {
    if (names == FieldNames::Columns)
        return QLatin1String(field.column);
    // An option without a name in the table is reported as --render; this test also keeps a null
    // name from reaching the string below.
    if (!option.name)
        return QStringLiteral("--render");
    QString name = QLatin1String(option.name);
    if (field.part)
        name += QStringLiteral(" (%1)").arg(QLatin1String(field.part));
    return name;
}

// A control character in a file name: a NUL would end the name where the system reads it (an
// out cell "n\0ul2.png" wrote a file "n"), the others are no one's file names. The first one,
// or none.
std::optional<QChar> controlIn(const QString &path) {
    const auto found = std::find_if(path.cbegin(), path.cend(),
                                    [](QChar c) { return c.category() == QChar::Other_Control; });
    return found == path.cend() ? std::nullopt : std::optional<QChar>(*found);
}

QString fieldProblem(const RequestOption &option, const RequestField &field, const QString &value,
                     FieldNames names) {
    const QString name = nameOf(option, field, names);
    switch (option.kind) {
    case FieldKind::Output:
    case FieldKind::Path:
        // Output shares this test with Path and then also needs a known extension. A tab is
        // reported as U+0009.
        if (const std::optional<QChar> control = controlIn(value))
            return QStringLiteral("%1: the file name holds a control character (U+%2)")
                .arg(name)
                .arg(control->unicode(), 4, 16, QLatin1Char('0'));
        if (option.kind == FieldKind::Output && !OutputFormat(value))
            return QStringLiteral("%1: the name must end in .png, .jpg, .jpeg or .gif")
                .arg(Quoted(value));
        break;
    case FieldKind::Catalogue: {
        const int n = ToInteger(value);
        // The integer alone cannot show that the text was no number, so ReadsAsNumber is asked as
        // well.
        if (!ReadsAsNumber(value) || n < 1 || n > MaxCatalogueCount)
            return QStringLiteral("%1: %2 is not a catalogue number from 1 to %3")
                .arg(name, Quoted(value))
                .arg(MaxCatalogueCount);
        break;
    }
    case FieldKind::Number:
        // No range is tested, because drawing clamps sizes and places to the control limits
        // instead of refusing them.
        if (!ReadsAsNumber(value))
            return QStringLiteral("%1: %2 is not a number").arg(name, Quoted(value));
        break;
    case FieldKind::Framing:
        if (ReadFrame(value).kind == FrameRequest::Kind::Unreadable)
            return QStringLiteral("%1: %2 is not X,Y,W,H, face or whole").arg(name, Quoted(value));
        break;
    case FieldKind::Text:
        break;
    }
    return {};
}
} // namespace

std::optional<PictureFormat> OutputFormat(const QString &path) {
    // The dash has no suffix to look up, so it must be caught before the line below.
    if (path == StandardOutput)
        return PictureFormat::Png;
    // suffix() is what follows the last dot: "a.b.png" gives "png".
    return FormatForSuffix(QFileInfo(path).suffix());
}

QString RequestProblem(const AvatarRequest &request, FieldNames names) {
    const bool options = names == FieldNames::Options;
    if (request.out.isEmpty())
        return options ? QStringLiteral("--render needs a file to write")
                       : QStringLiteral("out: no file to write");
    // OutputFormat accepts the dash as PNG, so the loop below would let it through for a batch
    // line; it has to be refused here.
    if (request.out == StandardOutput && !options)
        return QStringLiteral("out: \"-\" (standard output) is for --render alone");
    if (!request.excavator.isEmpty() && !request.excavatorFile.isEmpty())
        return options ? QStringLiteral("--excavator and --excavator-file cannot both be given")
                       : QStringLiteral("excavator and excavator_file cannot both be given");
    for (const RequestOption &option : RequestOptions) {
        // An option without a second field puts a null pointer in the list, which the test below
        // skips.
        for (const RequestField *field :
             {&option.first, option.second ? &*option.second : nullptr}) {
            if (!field || !FieldGiven(request, *field))
                continue;
            if (QString problem = fieldProblem(option, *field, FieldValue(request, *field), names);
                !problem.isEmpty())
                return problem;
        }
    }
    return {};
}

FrameRequest ReadFrame(const QString &text) {
    using Kind = FrameRequest::Kind;
    const QString word = text.trimmed().toLower();
    if (word.isEmpty() || word == QLatin1String("whole"))
        return {Kind::Whole, {}};
    if (word == QLatin1String("face"))
        return {Kind::Face, {}};
    // Full-width commas become plain ones before the split. "10,20,300,400" gives four numbers,
    // while a trailing comma adds a fifth, empty piece and makes the text unreadable.
    QString commas = text;
    commas.replace(QChar(0xFF0C), u',');
    const QStringList numbers = commas.split(u',');
    if (numbers.size() != 4 || !std::all_of(numbers.cbegin(), numbers.cend(),
                                            [](const QString &n) { return ReadsAsNumber(n); }))
        return {Kind::Unreadable, {}};
    const QRect part(ToInteger(numbers[0]), ToInteger(numbers[1]), ToInteger(numbers[2]),
                     ToInteger(numbers[3]));
    // Only the sides are checked. Whether the part lies inside the photo cannot be told here, as
    // no picture is open yet.
    if (part.width() < 1 || part.height() < 1)
        return {Kind::Unreadable, {}};
    return {Kind::Part, part};
}

QString PathFrom(const QString &path, const QString &folder) {
    // The empty path must stay empty: joined, it would become the folder and a slash, and a field
    // left out would look given. With folder "/tmp", "a.png" becomes "/tmp/a.png".
    if (path.isEmpty() || path.startsWith(u'/') || path == StandardOutput)
        return path;
    // Joined by hand: QDir takes ":name" for a compiled-in file and leaves it as it is.
    return folder + u'/' + path;
}

AvatarRequest WithPathsFrom(const AvatarRequest &request, const QString &folder) {
    AvatarRequest resolved = request;
    for (const RequestOption &option : RequestOptions) {
        // Only an option's first field is resolved, so a path placed second in a pair would stay
        // relative.
        if (option.kind == FieldKind::Output || option.kind == FieldKind::Path)
            SetField(resolved, option.first, PathFrom(FieldValue(request, option.first), folder));
    }
    return resolved;
}
