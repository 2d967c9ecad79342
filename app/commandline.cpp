/*
 * Turns the words of the command line into one Command, and builds the help, usage and version
 * texts. Parser reads the words once from left to right, setting aside the toolkit's own options
 * and storing each avatar option's value in a request; finish then decides from the names given
 * which command they amount to. The first word that cannot be used ends the reading with a
 * UsageError. Parsing, usage lines and help share the table RequestOptions, so an option added
 * there with a name is listed in both texts.
 */
#include "app/commandline.h"

#include "render/requestfields.h"

#include <algorithm>
#include <optional>

namespace {
// The toolkit's own options that every Qt program takes, with a value or without; Qt reads them
// with one dash or two, the value after "=" or as the next argument.
constexpr const char *ToolkitOptionsWithValue[] = {
    "platform",      "platformpluginpath", "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry",    "geometry",      "qwindowicon",
    "icon",          "qwindowtitle",       "title",         "display",
    "style",         "stylesheet",         "session",       "name",
};
constexpr const char *ToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The list is taken by reference so that an array keeps its length for std::begin and std::end.
// Names must match whole and in case: "styles" is not "style".
bool listed(const QString &name, const auto &list) {
    return std::any_of(std::begin(list), std::end(list),
                       [&](const char *known) { return name == QLatin1String(known); });
}

// The toolkit option a word names (without its dashes and value), or none.
std::optional<QString> toolkitOption(const QString &word) {
    // Three dashes or more are refused here, since the next step strips two at most.
    if (!word.startsWith(u'-') || word.startsWith(QLatin1String("---")))
        return std::nullopt;
    QString name = word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1);
    // Without "=" indexOf gives -1, and left(-1) returns the whole name. So "-style" and
    // "--style=fusion" both come out as "style".
    name = name.left(name.indexOf(u'='));
    if (listed(name, ToolkitOptionsWithValue) || listed(name, ToolkitFlags))
        return name;
    return std::nullopt;
}

bool isHelp(const QString &word) {
    return word == QLatin1String("--help") || word == QLatin1String("-h");
}
bool isVersion(const QString &word) {
    return word == QLatin1String("--version") || word == QLatin1String("-V");
}

// The options of the program that take a value: the two that choose the command, and every field
// of an avatar.
bool takesValue(const QString &name) {
    return name == QLatin1String("--render") || name == QLatin1String("--batch") ||
           OptionNamed(name);
}

// Tells whether the word after an option can be its value. In "--render --photo me.jpg" the second
// word is an option, so --render is reported as lacking a value instead of writing to a file
// called "--photo".
bool isOptionName(const QString &word) {
    return takesValue(word) || isHelp(word) || isVersion(word) || toolkitOption(word);
}

// Holds the state of one reading: parseCommand fills the fields through take, and finish judges
// them together. Nothing resets them, so each command line needs a new Parser.
class Parser {
public:
    // The order matters: a braced list is evaluated from left to right, so parseCommand has filled
    // toolkit before it is copied into the result.
    CommandLine parse(const QStringList &arguments) { return {parseCommand(arguments), toolkit}; }

private:
    Command parseCommand(const QStringList &arguments) {
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            const QString &word = arguments[i];
            // A lone "-" counts as a path here, not as an option. After "--" every word does, so a
            // photo whose name starts with a dash can still be opened.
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
            // Help and version end the reading at once: words after them are not checked, while a
            // mistake before them is reported instead.
            if (isHelp(word))
                return ShowHelp{};
            if (isVersion(word))
                return ShowVersion{};
            if (const std::optional<QString> qt = toolkitOption(word)) {
                toolkit << word;
                // "-style fusion" takes two words and "-style=fusion" one. The word after is
                // passed on whatever it looks like, and ++i keeps the loop from reading it again
                // as a photo or an option.
                if (listed(*qt, ToolkitOptionsWithValue) && !word.contains(u'=')) {
                    if (i + 1 >= arguments.size())
                        return UsageError{QStringLiteral("%1 needs a value").arg(word)};
                    toolkit << arguments[++i];
                }
                continue;
            }
            // --name=value, or --name value.
            const qsizetype equals = word.indexOf(u'=');
            // Cut at the first "=" only, so "--slogan=a=b" gives the name --slogan and the value
            // "a=b".
            const QString name = equals < 0 ? word : word.left(equals);
            if (!takesValue(name))
                return UsageError{QStringLiteral("unknown option %1").arg(name)};
            QString value;
            if (equals >= 0) {
                value = word.mid(equals + 1);
            } else if (i + 1 < arguments.size() && !isOptionName(arguments[i + 1])) {
                // A value that starts with a dash is accepted as long as it is no option name:
                // "--render -" works this way. A text that equals an option name has to be joined
                // on, as in "--slogan=--help".
                value = arguments[++i];
            } else {
                return UsageError{QStringLiteral("%1 needs a value").arg(name)};
            }
            if (given.contains(name))
                return UsageError{QStringLiteral("%1 is given twice").arg(name)};
            given << name;
            if (const std::optional<QString> problem = take(name, value))
                return UsageError{*problem};
        }
        return finish();
    }

    // Stores an option's value; the reason when the value cannot be used.
    std::optional<QString> take(const QString &name, const QString &value) {
        if (name == QLatin1String("--batch"))
            jobs = value;
        // --render is handled apart from OptionNamed: its value goes to the field of the first
        // entry of RequestOptions, so that entry must stay first.
        const RequestOption *option =
            name == QLatin1String("--render") ? &RequestOptions[0] : OptionNamed(name);
        if (option && option->second) {
            // An option with a second field fills both from one value: "--photo-size 80,90" splits
            // into a pair, the first half for option->first and the other for option->second. In
            // the message both strings go into one arg call, so a "%1" typed in the value is left
            // as it is.
            const auto pair = SplitPair(value);
            if (!pair)
                return QStringLiteral("%1 takes two numbers with a comma between them, not \"%2\"")
                    .arg(name, value);
            SetField(request, option->first, pair->first);
            SetField(request, *option->second, pair->second);
        } else if (option) {
            SetField(request, option->first, value);
        }
        // Every path option names a file: an empty one names nothing.
        if (value.isEmpty() && !(option && option->kind == FieldKind::Text))
            return QStringLiteral("%1 needs a value").arg(name);
        return std::nullopt;
    }

    // Checks what can only be known once every word is read, so the options may come in any order:
    // "--photo me.jpg --render me.png" is as good as the reverse.
    Command finish() {
        const bool render = given.contains(QStringLiteral("--render"));
        const bool batch = given.contains(QStringLiteral("--batch"));
        if (render && batch)
            return UsageError{QStringLiteral("--render and --batch cannot both be given")};
        // given also holds --render and --batch, so they are taken off: "--render me.png --photo
        // me.jpg" gives 2 - 1 - 0 = 1 avatar option.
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
            // Values that depend on each other or on a range are judged on the finished request;
            // an empty text means that there is no problem.
            const QString problem = RequestProblem(request, FieldNames::Options);
            if (!problem.isEmpty())
                return UsageError{problem};
            return RenderAvatar{request};
        }
        // Neither --render nor --batch was given here, so the first name in given is an avatar
        // option and the list is not empty.
        if (avatarOptions > 0)
            return UsageError{QStringLiteral("%1 needs --render").arg(given.constFirst())};
        return OpenWindow{positional};
    }

    AvatarRequest request;
    QString jobs;
    QString positional; // null until one is given
    QStringList given;  // option names in the order given
    QStringList toolkit;
    bool onlyPaths = false;
};

// Lays text out in lines of at most width characters after an indent (none on the first line),
// breaking between words only; a last part that is given (an example) is kept whole.
QString wrapped(const QString &text, int indent, int width, const QString &whole = {}) {
    QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    if (!whole.isEmpty())
        words << whole;
    QStringList lines;
    QString line;
    for (const QString &word : std::as_const(words)) {
        // The 1 is the space before the word. With a width of 56, a line of 50 characters still
        // takes a word of 5 (50 + 1 + 5 = 56) but not one of 6. A word longer than the width gets
        // a line to itself and runs over.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << line;
    return lines.join(u'\n' + QString(indent, u' '));
}

// One option of the help: its name and value name in a column, then what it means, wrapped, and
// an example of its use.
QString helpEntry(const QString &synopsis, const QString &meaning, const QString &example = {}) {
    constexpr int Column = 24, Width = 80 - Column;
    // A synopsis of up to 23 characters is padded to 24, which leaves at least one space before
    // the meaning. A longer one stands on its own line, and the meaning starts below it in the
    // same column.
    const QString head = synopsis.size() < Column ? synopsis.leftJustified(Column)
                                                  : synopsis + u'\n' + QString(Column, u' ');
    return head + wrapped(meaning, Column, Width, example) + u'\n';
}

QString usageLines() {
    constexpr int Width = 80, Indent = 20;
    QString render = QStringLiteral("       chanyingfang --render OUT");
    qsizetype lineStart = 0;
    for (const RequestOption &option : RequestOptions) {
        if (!option.name)
            continue;
        const QString word = QStringLiteral("[%1 %2]").arg(QLatin1String(option.name),
                                                           QLatin1String(option.valueName));
        // lineStart is where the current line begins in render, so the difference is its length so
        // far. The first line starts at 32 characters and so has room for a word of 47: 32 + 1 +
        // 47 = 80.
        if (render.size() - lineStart + 1 + word.size() > Width) {
            render += u'\n';
            lineStart = render.size();
            // One space short of the indent, because the space put before each word completes it.
            // The word then stands at column 20, right under "--render" in the first line.
            render += QString(Indent - 1, u' ');
        }
        render += u' ' + word;
    }
    return QStringLiteral("Usage: chanyingfang [PHOTO]\n") + render +
           QStringLiteral("\n"
                          "       chanyingfang --batch JOBS.tsv\n"
                          "       chanyingfang --help | --version\n");
}
} // namespace

CommandLine ParseCommandLine(const QStringList &arguments) {
    return Parser().parse(arguments);
}

QString UsageHint() {
    return QStringLiteral("Try 'chanyingfang --help'.\n");
}

QString HelpText() {
    QString help =
        QStringLiteral("铲影坊 (Chanyingfang) puts your photo in a cartoon excavator's cab.\n\n") +
        usageLines() + u'\n';
    help += helpEntry(QStringLiteral("PHOTO"),
                      QStringLiteral("opens the window with PHOTO as the driver photo; e.g."),
                      QStringLiteral("chanyingfang ~/Pictures/me.jpg"));
    help += helpEntry(
        QStringLiteral("--render OUT"),
        QStringLiteral("writes one avatar, exactly as the window saves it, without a window or a "
                       "display. OUT's extension names the format: .png, .jpg, .jpeg or .gif in "
                       "any letter case; nothing is appended. OUT - writes a PNG to standard "
                       "output. Each option below defaults to what a freshly started window "
                       "shows; e.g."),
        QStringLiteral("--render me.png"));
    // Entries without a name have no option to show and are skipped, as in usageLines. The example
    // goes in as the part that is kept whole, so it can be copied from one line.
    for (const RequestOption &option : RequestOptions) {
        if (!option.name)
            continue;
        help += helpEntry(QStringLiteral("  %1 %2").arg(QLatin1String(option.name),
                                                        QLatin1String(option.valueName)),
                          QString::fromUtf8(option.help) + QStringLiteral("; e.g."),
                          QStringLiteral("%1 %2").arg(QLatin1String(option.name),
                                                      QString::fromUtf8(option.example)));
    }
    help += helpEntry(
        QStringLiteral("--batch JOBS.tsv"),
        QStringLiteral("writes one avatar per line of a tab-separated file. Its first line names "
                       "the columns, any of: %1, meaning what the options of --render mean; an "
                       "empty cell means the default. Paths are relative to the file's folder. A "
                       "line that cannot be written is reported with its number, and the others "
                       "are still written; e.g.")
            .arg(ColumnNames()),
        QStringLiteral("--batch group.tsv"));
    help += helpEntry(QStringLiteral("-h, --help"), QStringLiteral("prints this text"));
    help += helpEntry(QStringLiteral("-V, --version"), QStringLiteral("prints the version"));
    help += QStringLiteral(
        "\n"
        "The toolkit's own options (-style, -platform, -display, -qwindowgeometry …)\n"
        "are taken as every Qt program takes them.\n"
        "\n"
        "Example: chanyingfang --render me.png --excavator 3 --photo me.jpg \\\n"
        "             --photo-size 80,90 --slogan '  加油'\n"
        "         chanyingfang --render - | xclip -selection clipboard -t image/png\n"
        "\n"
        "Exit status: 0 when every avatar asked for was written (or the window was\n"
        "closed), 1 when some avatar was not written, 2 when the command line cannot\n"
        "be used.\n");
    return help;
}

// The version is joined to the text at compile time, so CHANYINGFANG_VERSION must be defined as a
// string literal.
QString VersionText() {
    return QStringLiteral("chanyingfang " CHANYINGFANG_VERSION "\n");
}
