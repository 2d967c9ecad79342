// The command line and the batch file read as tables: what each asks for, and the one-line
// reason for what cannot be used.

#include "app/commandline.h"
#include "render/avatarrequest.h"
#include "render/batchtable.h"
#include "render/requestfields.h"

#include <QStringEncoder>
#include <QtTest>

namespace {
// A request as one line, every field shown that differs from the default.
QString Describe(const AvatarRequest &r) {
    QStringList fields;
    // Empty values are left out, so a field set to "" reads the same as one never set. The slogan
    // cannot go through here, because for it the two differ.
    const auto add = [&](const char *name, const QString &value) {
        if (!value.isEmpty())
            fields << QLatin1String(name) + u'=' + value;
    };
    // The order of these calls fixes the order of fields in the expected strings, whatever order
    // the options or columns came in: a batch header starting with slogan_y still gives "out=b.gif
    // ... slogan_y=5".
    add("out", r.out);
    add("excavator", r.excavator);
    add("excavator_file", r.excavatorFile);
    add("photo", r.photo);
    add("width", r.width);
    add("height", r.height);
    add("x", r.x);
    add("y", r.y);
    // The slogan is optional: none at all prints nothing, while a present but empty one prints
    // "slogan=[]". The brackets make leading and trailing blanks visible in a comparison.
    if (r.slogan)
        fields << QStringLiteral("slogan=[") + *r.slogan + u']';
    add("slogan_x", r.sloganX);
    add("slogan_y", r.sloganY);
    return fields.join(u' ');
}

// The command as "kind: detail": the photo, the batch file, the request or the message.
QString Describe(const Command &command) {
    // get_if gives null unless the variant holds that alternative, so exactly one branch answers.
    if (const auto *open = std::get_if<OpenWindow>(&command))
        return QStringLiteral("window: ") + open->photo;
    if (const auto *render = std::get_if<RenderAvatar>(&command))
        return QStringLiteral("render: ") + Describe(render->request);
    if (const auto *batch = std::get_if<RenderBatch>(&command))
        return QStringLiteral("batch: ") + batch->jobs;
    if (std::holds_alternative<ShowHelp>(command))
        return QStringLiteral("help: ");
    if (std::holds_alternative<ShowVersion>(command))
        return QStringLiteral("version: ");
    // std::get throws if the variant holds something other than UsageError, so a new kind of
    // command needs its own branch above this line.
    return QStringLiteral("usage: ") + std::get<UsageError>(command).message;
}
} // namespace

// Qt Test finds these slots by name through the meta-object: each slot ending in _data fills a
// table, and the slot of the same name without the ending runs once per row. Renaming one of a
// pair without the other breaks the link.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void helpNamesEveryOption();
    void toolkitOptionsGoToTheToolkit_data();
    void toolkitOptionsGoToTheToolkit();
    void batchTable_data();
    void batchTable();
    void pathsFromAFolder_data();
    void pathsFromAFolder();
};

// Arguments are listed without the program's name. The expected text is what Describe makes of the
// command; parse() compares it whole, or by its start for a usage error.
void TestCommandLine::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // a usage error: the start of its message
    using L = QStringList;
    QTest::newRow("nothing") << L{} << "window: ";
    QTest::newRow("a photo") << L{"me.jpg"} << "window: me.jpg";
    // After "--" a leading dash no longer marks an option, so the name reaches the window
    // unchanged.
    QTest::newRow("a photo named like an option, after --")
        << L{"--", "-me.jpg"} << "window: -me.jpg";
    QTest::newRow("two photos") << L{"a.jpg", "b.jpg"} << "usage: one photo at most: b.jpg";
    QTest::newRow("help") << L{"--help"} << "help: ";
    QTest::newRow("-h") << L{"-h"} << "help: ";
    // Asking for the version wins over the photo beside it, as help does in the row "help after a
    // photo".
    QTest::newRow("-V") << L{"-V", "me.jpg"} << "version: ";
    QTest::newRow("render to standard output") << L{"--render", "-"} << "render: out=-";
    // The NUL is put in through arg(), because a plain char literal turned into a QString would
    // end at it and the row would test "me" alone.
    QTest::newRow("a NUL in a path")
        << L{"--render", "a.png", "--photo", QStringLiteral("me%1x.jpg").arg(QChar(0))}
        << "usage: --photo: the file name holds a control character";
    QTest::newRow("a line feed in the output")
        << L{"--render", QStringLiteral("a\nb.png")}
        << "usage: --render: the file name holds a control character";
    QTest::newRow("a toolkit option without its value")
        << L{"-style"} << "usage: -style needs a value";
    QTest::newRow("help after a photo") << L{"me.jpg", "--help"} << "help: ";
    QTest::newRow("version") << L{"--version"} << "version: ";
    QTest::newRow("unknown option") << L{"--bogus"} << "usage: unknown option --bogus";
    QTest::newRow("unknown short option") << L{"-x", "me.jpg"} << "usage: unknown option -x";
    QTest::newRow("unknown option with a value") << L{"--size=3"} << "usage: unknown option --size";
    QTest::newRow("render without its value") << L{"--render"} << "usage: --render needs a value";
    // An option in the place of a file name is not swallowed as the value: the error is about
    // --render, not about a file called "--photo". The slogan is the exception, see "--go--"
    // below.
    QTest::newRow("render followed by an option")
        << L{"--render", "--photo", "me.jpg"} << "usage: --render needs a value";
    QTest::newRow("slogan without its value")
        << L{"--render", "a.png", "--slogan"} << "usage: --slogan needs a value";
    // An empty file name counts as a missing value, whereas an empty slogan further down is
    // accepted and kept.
    QTest::newRow("empty photo") << L{"--render", "a.png", "--photo", ""}
                                 << "usage: --photo needs a value";
    QTest::newRow("both kinds of excavator")
        << L{"--render", "a.png", "--excavator", "3", "--excavator-file", "e.png"}
        << "usage: --excavator and --excavator-file cannot both be given";
    QTest::newRow("an option twice") << L{"--render", "a.png", "--photo", "a", "--photo", "b"}
                                     << "usage: --photo is given twice";
    QTest::newRow("avatar option without render")
        << L{"--photo", "me.jpg"} << "usage: --photo needs --render";
    QTest::newRow("render and a photo argument")
        << L{"--render", "a.png", "me.jpg"} << "usage: unexpected argument me.jpg";
    QTest::newRow("render and batch") << L{"--render", "a.png", "--batch", "j.tsv"}
                                      << "usage: --render and --batch cannot both be given";
    QTest::newRow("batch with an avatar option")
        << L{"--batch", "j.tsv", "--slogan", "x"} << "usage: --batch takes every other setting";
    QTest::newRow("batch") << L{"--batch", "group/j.tsv"} << "batch: group/j.tsv";

    QTest::newRow("render, upper-case extension") << L{"--render", "A.PNG"} << "render: out=A.PNG";
    QTest::newRow("render=OUT, .jpeg") << L{"--render=a.jpeg"} << "render: out=a.jpeg";
    QTest::newRow("render, .Gif") << L{"--render", "a.Gif"} << "render: out=a.Gif";
    // Only the start of the message is given, so the rest of the list of extensions is not checked
    // here; the batch row for "a.tiff" spells it out in full.
    QTest::newRow("bitmap extension")
        << L{"--render", "a.bmp"} << "usage: \"a.bmp\": the name must end in .png, .jpg";
    // The name must have a real extension: "png" without a dot is refused although it ends in
    // those letters.
    QTest::newRow("no extension") << L{"--render", "png"} << "usage: \"png\": the name must end";
    // Pairs are split at the comma, so "80,90" becomes width=80 and height=90. "-33,100" begins
    // with a dash and must still be taken as a value, and the slogan keeps its two leading blanks.
    QTest::newRow("every option")
        << L{"--render", "a.png",        "--excavator", "12",         "--photo",
             "me.jpg",   "--photo-size", "80,90",       "--photo-at", "-33,100",
             "--slogan", "  加油",       "--slogan-at", "5,6"}
        << "render: out=a.png excavator=12 photo=me.jpg width=80 height=90 x=-33 y=100 "
           "slogan=[  加油] slogan_x=5 slogan_y=6";
    QTest::newRow("excavator file") << L{"--render", "a.png", "--excavator-file", "e.png"}
                                    << "render: out=a.png excavator_file=e.png";
    // The numbers as a user types them into the boxes: the window's own reading applies later.
    QTest::newRow("full-width digits and comma")
        << L{"--render", "a.png", "--photo-size", "８０，９０"}
        << "render: out=a.png width=８０ height=９０";
    // The text is passed on as typed, unit included. Compare "ab,9" below, which is refused
    // because no number can be read from it.
    QTest::newRow("a number with a unit") << L{"--render", "a.png", "--photo-size", "80px,9"}
                                          << "render: out=a.png width=80px height=9";
    QTest::newRow("empty slogan") << L{"--render", "a.png", "--slogan", ""}
                                  << "render: out=a.png slogan=[]";
    QTest::newRow("slogan that looks like an option")
        << L{"--render", "a.png", "--slogan", "--go--"} << "render: out=a.png slogan=[--go--]";
    QTest::newRow("one number for two")
        << L{"--render", "a.png", "--photo-size", "80"}
        << "usage: --photo-size takes two numbers with a comma between them, not \"80\"";
    QTest::newRow("half a pair") << L{"--render", "a.png", "--photo-at", "5,"}
                                 << "usage: --photo-at takes two numbers";
    // The message names the half at fault: "ab" is the first of the pair, so it is the width. In
    // the next row "3" is fine and "-" is blamed on y.
    QTest::newRow("a number that reads as nothing")
        << L{"--render", "a.png", "--photo-size", "ab,9"}
        << "usage: --photo-size (width): \"ab\" is not a number";
    QTest::newRow("a sign alone") << L{"--render", "a.png", "--slogan-at", "3,-"}
                                  << "usage: --slogan-at (y): \"-\" is not a number";
    // 0 and 10001 lie just outside the two ends of the range 1 to 10000, so an off-by-one at
    // either bound shows up here or in the next row.
    QTest::newRow("excavator 0") << L{"--render", "a.png", "--excavator", "0"}
                                 << "usage: --excavator: \"0\" is not a catalogue number";
    QTest::newRow("excavator past the catalogue's bound")
        << L{"--render", "a.png", "--excavator", "10001"}
        << "usage: --excavator: \"10001\" is not a catalogue number from 1 to 10000";
    QTest::newRow("excavator without digits")
        << L{"--render", "a.png", "--excavator", "three"} << "usage: --excavator: \"three\" is not";
}

void TestCommandLine::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const QString got = Describe(ParseCommandLine(arguments).command);
    // Usage errors are matched by their start, so a row may cut a long message short. The other
    // kinds must match whole: "window: " passes only when no photo was taken, since "window:
    // me.jpg" would satisfy a prefix check too.
    if (expected.startsWith(QStringLiteral("usage: ")))
        QVERIFY2(got.startsWith(expected), qPrintable(got));
    else
        QCOMPARE(got, expected);
    // Checked for every row, but it matters most where an argument holds a line feed, as
    // "a\nb.png" does: a message repeating it raw would span two lines.
    QVERIFY2(!got.contains(u'\n'), "a message is one line");
}

void TestCommandLine::helpNamesEveryOption() {
    const QString help = HelpText();
    // The blank added after each name keeps a longer option from standing in for a shorter one:
    // "--photo-size" does not contain "--photo ", nor "--excavator-file" "--excavator ".
    for (const char *option :
         {"--render", "--batch", "--excavator", "--excavator-file", "--photo", "--photo-size",
          "--photo-at", "--slogan", "--slogan-at", "--help", "--version"}) {
        // Each option with an example of its use, or described on its own line.
        QVERIFY2(help.contains(QLatin1String(option) + u' '), option);
    }
    // These names are written out by hand, so they hold the help to fixed words; the loop further
    // down instead follows whatever ColumnNames() returns.
    for (const char *column :
         {"out", "excavator_file", "photo", "width", "height", "slogan_x", "slogan_y"})
        QVERIFY2(help.contains(QLatin1String(column)), column);
    QVERIFY(help.contains(QStringLiteral("Usage: chanyingfang [PHOTO]\n")));
    // Every column of the batch file, as its reader knows them.
    for (const QString &column : ColumnNames().split(u' '))
        QVERIFY2(help.contains(column), qPrintable(column));
    // Exactly 80 characters still passes, which fits a terminal of the usual width.
    for (const QString &line : help.split(u'\n'))
        QVERIFY2(line.size() <= 80, qPrintable(line));
    QVERIFY(VersionText().startsWith(QStringLiteral("chanyingfang ")));
}

// Each row splits one argument list in two: the options handed to the toolkit, as typed and in
// order, and the command left once they are taken out.
void TestCommandLine::toolkitOptionsGoToTheToolkit_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("toolkit");
    QTest::addColumn<QString>("command");
    using L = QStringList;
    // -style takes the next argument with it; otherwise "fusion" would be read as the photo and
    // "me.jpg" as one too many.
    QTest::newRow("a style and a photo")
        << L{"-style", "fusion", "me.jpg"} << L{"-style", "fusion"} << "window: me.jpg";
    QTest::newRow("two dashes and =")
        << L{"--platform=offscreen", "me.jpg"} << L{"--platform=offscreen"} << "window: me.jpg";
    // -reverse takes no value, so the --photo after it must still be read as the avatar's own
    // option.
    QTest::newRow("a flag among the avatar's options")
        << L{"--render", "a.png", "-reverse", "--photo", "me.jpg"} << L{"-reverse"}
        << "render: out=a.png photo=me.jpg";
    QTest::newRow("a geometry") << L{"-qwindowgeometry", "100x100+0+0"}
                                << L{"-qwindowgeometry", "100x100+0+0"} << "window: ";
    QTest::newRow("after --, a photo") << L{"--", "-style"} << L{} << "window: -style";
}

void TestCommandLine::toolkitOptionsGoToTheToolkit() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, toolkit);
    QFETCH(QString, command);
    // Both results come from a single parse, so an argument that landed in both parts, or in
    // neither, fails one of the two comparisons.
    const CommandLine line = ParseCommandLine(arguments);
    QCOMPARE(line.toolkitOptions, toolkit);
    QCOMPARE(Describe(line.command), command);
}

void TestCommandLine::batchTable_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("expected"); // "N: request" or "N! problem"; or "header! …"
    using L = QStringList;
    // A header without lines is no error: neither a problem nor a request is expected, hence the
    // empty list.
    QTest::newRow("header only") << QByteArray("out\tphoto\n") << L{};
    QTest::newRow("empty file") << QByteArray("") << L{"header! no header"};
    // The header must be the very first line. Blank lines are skipped only after it, as "empty
    // lines skipped, numbers kept" shows.
    QTest::newRow("blank first line") << QByteArray("\nout\na.png") << L{"header! no header"};
    QTest::newRow("unknown column")
        << QByteArray("out\tcolour\na.png\tred") << L{"header! unknown column \"colour\""};
    QTest::newRow("column twice") << QByteArray("out\tout\n")
                                  << L{"header! column \"out\" named twice"};
    QTest::newRow("no out column") << QByteArray("photo\nme.jpg") << L{"header! no out column"};
    QTest::newRow("byte-order mark and CR LF")
        << QStringLiteral("\uFEFFout\tslogan\r\na.png\t  hi \r\n").toUtf8()
        << L{"2: out=a.png slogan=[  hi ]"};
    // A spreadsheet's "Unicode text": UTF-16, little-endian, with its byte-order mark.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    // The encoder writes the byte-order mark only at the start of its output, so another row would
    // need a fresh encoder to get one.
    QTest::newRow("UTF-16 with a byte-order mark")
        << QByteArray(utf16(QStringLiteral("out\tslogan\r\n阿岚.png\t加油\r\n")))
        << L{"2: out=阿岚.png slogan=[加油]"};
    // 0xB0 is a continuation byte in UTF-8 and cannot begin a character, so the text is invalid
    // from its second line on.
    QTest::newRow("not UTF-8") << QByteArray("out\n\xb0\xa1.png\n")
                               << L{"header! the file is not UTF-8 text"};
    // The line has four cells under two columns, but the surplus ones are empty and are ignored.
    // With text in one, as in "a cell beyond the header", the line is refused.
    QTest::newRow("empty cells past the header")
        << QByteArray("out\tphoto\na.png\tme.jpg\t\t\n") << L{"2: out=a.png photo=me.jpg"};
    QTest::newRow("any order, any subset")
        << QByteArray("slogan_y\tout\tx\texcavator_file\n5\tb.gif\t-3\tpics/e.png\n")
        << L{"2: out=b.gif excavator_file=pics/e.png x=-3 slogan_y=5"};
    QTest::newRow("blanks around the names")
        << QByteArray(" out \t photo\na.png\tme.jpg") << L{"2: out=a.png photo=me.jpg"};
    // An empty slogan cell means no slogan, unlike --slogan "" on the command line, which gives an
    // empty one. The last line stops after its first cell, and the missing cells count as empty.
    QTest::newRow("empty cells are the defaults")
        << QByteArray("out\tslogan\twidth\tphoto\na.png\t\t\t\nb.png")
        << L{"2: out=a.png", "3: out=b.png"};
    QTest::newRow("empty lines skipped, numbers kept")
        << QByteArray("out\n\na.png\n\nb.jpg\n") << L{"3: out=a.png", "5: out=b.jpg"};
    // A bad line is reported in its place and does not stop the lines after it from being read.
    QTest::newRow("a cell beyond the header")
        << QByteArray("out\na.png\textra\nb.png")
        << L{"2! 2 cells, but the header names 1 column", "3: out=b.png"};
    QTest::newRow("a number that reads as nothing")
        << QByteArray("out\twidth\na.png\tabc\nb.png\t80px")
        << L{"2! width: \"abc\" is not a number", "3: out=b.png width=80px"};
    QTest::newRow("no out on a line")
        << QByteArray("out\tphoto\n\tme.jpg") << L{"2! out: no file to write"};
    QTest::newRow("an out of no known format")
        << QByteArray("out\na.tiff")
        << L{"2! \"a.tiff\": the name must end in .png, .jpg, .jpeg or .gif"};
    QTest::newRow("both kinds of excavator")
        << QByteArray("out\texcavator\texcavator_file\na.png\t2\te.png")
        << L{"2! excavator and excavator_file cannot both be given"};
    QTest::newRow("commas, not tabs") << QByteArray("out,photo\na.png,me.jpg\n")
                                      << L{"header! the columns are separated by tabs, not commas"};
    QTest::newRow("standard output in a batch")
        << QByteArray("out\n-\n") << L{"2! out: \"-\" (standard output) is for --render alone"};
    // The length is given because the NUL would otherwise end the data: 10 bytes of header, then
    // lines of 17, 14 and 6 make 47. The literal is split after \x01 because the "e" that follows
    // is a hexadecimal digit and would be read as part of the escape.
    QTest::newRow("a NUL in a file name")
        << QByteArray("out\tphoto\nn\0ul2.png\tme.jpg\nb.png\tm\x01"
                      "e.jpg\nc.png\n",
                      47)
        << L{"2! out: the file name holds a control character (U+0000)",
             "3! photo: the file name holds a control character (U+0001)", "4: out=c.png"};
    // A carriage return counts as part of a line's end only before the line feed; inside a cell it
    // is an ordinary control character and is refused.
    QTest::newRow("a carriage return inside a file name")
        << QByteArray("out\texcavator_file\na.png\te\r.png\n")
        << L{"2! excavator_file: the file name holds a control character (U+000d)"};
    QTest::newRow("excavator out of range") << QByteArray("out\texcavator\na.png\t-1")
                                            << L{"2! excavator: \"-1\" is not a catalogue number "
                                                 "from 1 to 10000"};
}

void TestCommandLine::batchTable() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, expected);
    const BatchTable table = ReadBatchTable(text);
    QStringList got;
    // A problem with the header comes first in the list. Lines read in spite of it would follow
    // and make the sizes differ.
    if (!table.problem.isEmpty())
        got << QStringLiteral("header! ") + table.problem;
    for (const BatchLine &line : table.lines) {
        got << QString::number(line.number) + (line.problem.isEmpty()
                                                   ? QStringLiteral(": ") + Describe(line.request)
                                                   : QStringLiteral("! ") + line.problem);
    }
    // Comparing the sizes first keeps the loop's indexes inside both lists, since a failed
    // QCOMPARE returns from the test.
    QCOMPARE(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        QVERIFY2(got[i].startsWith(expected[i]), qPrintable(got[i]));
}

void TestCommandLine::pathsFromAFolder_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("resolved");
    QTest::newRow("relative") << "photos/me.jpg"
                              << "/base/photos/me.jpg";
    QTest::newRow("absolute") << "/elsewhere/me.jpg"
                              << "/elsewhere/me.jpg";
    // The folder is only put in front: ".." is kept and not resolved.
    QTest::newRow("up a folder") << "../me.jpg"
                                 << "/base/../me.jpg";
    // A user's file whose name starts with ":", never a picture compiled into the program.
    QTest::newRow("resource form") << ":/pictures/default_driver.jpg"
                                   << "/base/:/pictures/default_driver.jpg";
    // An empty path means that no file was given; joined to the folder it would become "/base/"
    // and look like one.
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void TestCommandLine::pathsFromAFolder() {
    QFETCH(QString, path);
    QFETCH(QString, resolved);
    QCOMPARE(PathFrom(path, QStringLiteral("/base")), resolved);
    AvatarRequest request;
    // One path goes into all three file fields, so a field that WithPathsFrom forgets keeps its
    // old value and fails below.
    request.out = request.photo = request.excavatorFile = path;
    request.slogan = path; // not a path: stays as it is
    const AvatarRequest moved = WithPathsFrom(request, QStringLiteral("/base"));
    QCOMPARE(moved.out, resolved);
    QCOMPARE(moved.photo, resolved);
    QCOMPARE(moved.excavatorFile, resolved);
    // The dereference relies on the slogan having been set above.
    QCOMPARE(*moved.slogan, path);
}

// The guiless form starts a QCoreApplication, so the test needs no display. The .moc is included
// below because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
