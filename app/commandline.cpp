#include "app/commandline.h"

#include <optional>

namespace {
// The options that take a value, and where the value goes. --render and --batch take theirs too
// but choose the command.
enum class Slot {
    Render,
    Batch,
    Excavator,
    ExcavatorFile,
    Photo,
    PhotoSize,
    PhotoAt,
    Slogan,
    SloganAt
};

struct ValueOption {
    const char *name;
    Slot slot;
};

constexpr ValueOption valueOptions[] = {
    {"--render", Slot::Render},       {"--batch", Slot::Batch},
    {"--excavator", Slot::Excavator}, {"--excavator-file", Slot::ExcavatorFile},
    {"--photo", Slot::Photo},         {"--photo-size", Slot::PhotoSize},
    {"--photo-at", Slot::PhotoAt},    {"--slogan", Slot::Slogan},
    {"--slogan-at", Slot::SloganAt},
};

std::optional<Slot> slotOf(const QString &name) {
    for (const ValueOption &option : valueOptions) {
        if (name == QLatin1String(option.name))
            return option.slot;
    }
    return std::nullopt;
}

bool isOptionName(const QString &word) {
    return slotOf(word) || word == QLatin1String("--help") || word == QLatin1String("--version");
}

// "W,H" or "X,Y" split at its comma (a full-width one as an input method types it); both halves
// present.
std::optional<std::pair<QString, QString>> splitPair(const QString &value) {
    qsizetype comma = value.indexOf(u',');
    const qsizetype wide = value.indexOf(QChar(0xFF0C));
    if (comma < 0 || (wide >= 0 && wide < comma))
        comma = wide;
    if (comma < 0)
        return std::nullopt;
    const QString first = value.left(comma), second = value.mid(comma + 1);
    if (first.isEmpty() || second.isEmpty())
        return std::nullopt;
    return std::pair{first, second};
}

class Parser {
public:
    Command parse(const QStringList &arguments) {
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            const QString &word = arguments[i];
            if (onlyPaths || !word.startsWith(u'-') || word == QLatin1String("-")) {
                if (!positional.isNull())
                    return UsageError{QStringLiteral("one photo at most: %1").arg(word)};
                positional = word;
                continue;
            }
            if (word == QLatin1String("--")) {
                onlyPaths = true;
                continue;
            }
            if (word == QLatin1String("--help"))
                return ShowHelp{};
            if (word == QLatin1String("--version"))
                return ShowVersion{};
            // --name=value, or --name value.
            const qsizetype equals = word.indexOf(u'=');
            const QString name = equals < 0 ? word : word.left(equals);
            const std::optional<Slot> slot = slotOf(name);
            if (!slot)
                return UsageError{QStringLiteral("unknown option %1").arg(name)};
            QString value;
            if (equals >= 0) {
                value = word.mid(equals + 1);
            } else if (i + 1 < arguments.size() && !isOptionName(arguments[i + 1])) {
                value = arguments[++i];
            } else {
                return UsageError{QStringLiteral("%1 needs a value").arg(name)};
            }
            if (given.contains(name))
                return UsageError{QStringLiteral("%1 is given twice").arg(name)};
            given << name;
            if (const std::optional<QString> problem = take(*slot, name, value))
                return UsageError{*problem};
        }
        return finish();
    }

private:
    // Stores an option's value; the reason when the value cannot be used.
    std::optional<QString> take(Slot slot, const QString &name, const QString &value) {
        AvatarRequest &r = request;
        switch (slot) {
        case Slot::Render:
            r.out = value;
            break;
        case Slot::Batch:
            jobs = value;
            break;
        case Slot::Excavator:
            r.excavator = value;
            break;
        case Slot::ExcavatorFile:
            r.excavatorFile = value;
            break;
        case Slot::Photo:
            r.photo = value;
            break;
        case Slot::Slogan:
            r.slogan = value;
            break;
        case Slot::PhotoSize:
        case Slot::PhotoAt:
        case Slot::SloganAt: {
            const auto pair = splitPair(value);
            if (!pair)
                return QStringLiteral("%1 takes two numbers with a comma between them, not \"%2\"")
                    .arg(name, value);
            QString &first = slot == Slot::PhotoSize ? r.width
                             : slot == Slot::PhotoAt ? r.x
                                                     : r.sloganX;
            QString &second = slot == Slot::PhotoSize ? r.height
                              : slot == Slot::PhotoAt ? r.y
                                                      : r.sloganY;
            first = pair->first;
            second = pair->second;
            break;
        }
        }
        // Every path option names a file: an empty one names nothing.
        if (value.isEmpty() && slot != Slot::Slogan)
            return QStringLiteral("%1 needs a value").arg(name);
        return std::nullopt;
    }

    Command finish() {
        const bool render = given.contains(QStringLiteral("--render"));
        const bool batch = given.contains(QStringLiteral("--batch"));
        if (render && batch)
            return UsageError{QStringLiteral("--render and --batch cannot both be given")};
        const qsizetype avatarOptions = given.size() - (render ? 1 : 0) - (batch ? 1 : 0);
        if (batch) {
            if (avatarOptions > 0)
                return UsageError{
                    QStringLiteral("--batch takes every other setting from %1").arg(jobs)};
            if (!positional.isNull())
                return UsageError{QStringLiteral("unexpected argument %1").arg(positional)};
            return RenderBatch{jobs};
        }
        if (render) {
            if (!positional.isNull())
                return UsageError{QStringLiteral("unexpected argument %1").arg(positional)};
            const QString problem = RequestProblem(request, FieldNames::Options);
            if (!problem.isEmpty())
                return UsageError{problem};
            return RenderAvatar{request};
        }
        if (avatarOptions > 0)
            return UsageError{QStringLiteral("%1 needs --render").arg(given.constFirst())};
        return OpenWindow{positional};
    }

    AvatarRequest request;
    QString jobs;
    QString positional; // null until one is given
    QStringList given;  // option names in the order given
    bool onlyPaths = false;
};
} // namespace

Command ParseCommandLine(const QStringList &arguments) {
    return Parser().parse(arguments);
}

QString UsageText() {
    return QStringLiteral(
        "Usage: chanyingfang [PHOTO]\n"
        "       chanyingfang --render OUT [--excavator N | --excavator-file FILE]\n"
        "                    [--photo FILE] [--photo-size W,H] [--photo-at X,Y]\n"
        "                    [--slogan TEXT] [--slogan-at X,Y]\n"
        "       chanyingfang --batch JOBS.tsv\n"
        "       chanyingfang --help | --version\n");
}

QString HelpText() {
    return QStringLiteral(
               "铲影坊 (Chanyingfang) puts your photo in a cartoon excavator's cab.\n\n") +
           UsageText() +
           QStringLiteral(
               "\n"
               "PHOTO                   opens the window with PHOTO as the driver photo\n"
               "                        e.g. chanyingfang ~/Pictures/me.jpg\n"
               "--render OUT            writes one avatar, exactly as the window saves it,\n"
               "                        without a window or a display. OUT's extension names\n"
               "                        the format: .png, .jpg, .jpeg or .gif in any letter\n"
               "                        case; nothing is appended. Each option below defaults\n"
               "                        to what a freshly started window shows.\n"
               "                        e.g. --render me.png\n"
               "  --excavator N         catalogue picture N of images/ beside the program,\n"
               "                        numbered as the list is; e.g. --excavator 3\n"
               "  --excavator-file FILE any picture on the canvas; e.g. --excavator-file dig.png\n"
               "  --photo FILE          the driver photo; e.g. --photo me.jpg\n"
               "  --photo-size W,H      the photo's width and height, read as the boxes\n"
               "                        驾驶员宽 and 驾驶员高 read them; e.g. --photo-size 80,90\n"
               "  --photo-at X,Y        the photo's top left corner in canvas pixels, as a drag\n"
               "                        leaves it; e.g. --photo-at 110,70\n"
               "  --slogan TEXT         the slogan, leading blanks kept; e.g. --slogan '  加油'\n"
               "  --slogan-at X,Y       the slogan's top left corner in canvas pixels\n"
               "                        e.g. --slogan-at 99,160\n"
               "--batch JOBS.tsv        writes one avatar per line of a tab-separated file.\n"
               "                        Its first line names the columns, any of: out\n"
               "                        excavator excavator_file photo width height x y\n"
               "                        slogan slogan_x slogan_y, meaning what the options of\n"
               "                        --render mean; an empty cell means the default. Paths\n"
               "                        are relative to the file's folder. A line that cannot\n"
               "                        be written is reported with its number, and the others\n"
               "                        are still written. e.g. --batch group.tsv\n"
               "--help                  prints this text\n"
               "--version               prints the version\n"
               "\n"
               "Example: chanyingfang --render me.png --excavator 3 --photo me.jpg \\\n"
               "             --photo-size 80,90 --slogan '  加油'\n"
               "\n"
               "Exit status: 0 when every avatar asked for was written (or the window was\n"
               "closed), 1 when some avatar was not written, 2 when the command line cannot\n"
               "be used.\n");
}

QString VersionText() {
    return QStringLiteral("chanyingfang " CHANYINGFANG_VERSION "\n");
}
