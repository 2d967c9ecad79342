// The program without a window, run as a user runs it: --render and --batch in subprocesses of
// the built program, set against the real main window driven into the same state through its
// controls and saved through its buttons; the exit codes; opening a photo given on the command
// line.

#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "compose/export.h"
#include "pack/buttonex.h"
#include "pack/choiceboxex.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "render/avatarwriter.h"
#include "runtime/files.h"
#include "runtime/rundirectory.h"
#include "support/imagebytes.h"
#include "support/imagecompare.h"
#include "support/modalanswerer.h"
#include "support/picturefixtures.h"
#include "support/programrun.h"
#include "support/typing.h"
#include "ui/mainwindow.h"

#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace fixtures;
using namespace support;

namespace {
// The path comes from the build as a macro. The tests start this program as a subprocess and also
// use its folder as the run directory of the window they compare it with.
const QString Program = QStringLiteral(CHANYINGFANG_PROGRAM);

// The built program with no display at all, in the folder: it must choose its platform itself.
Launch Headless(const QString &folder = {}) {
    // The display variables are removed and not merely emptied, so the subprocess gets no hint of
    // a platform from the session the tests run in. Tests that need more, such as a scale factor
    // or the offscreen platform, add it to the returned Launch.
    Launch launch;
    // XDG_RUNTIME_DIR too: Qt then says a line of its own, which users must not see.
    launch.unset = QStringList{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"};
    launch.folder = folder;
    return launch;
}

// The exit code of a run that ended by itself; -1 for one that crashed or was killed.
int ExitCode(const ProgramRun &run) {
    // Folding a crash or a kill into -1 lets callers compare with one number: no expected code is
    // negative, so such a run cannot pass for an ordinary failure with code 1.
    return run.finished && !run.crashed ? run.exitCode : -1;
}

// The box's text typed over, a character at a time.
void Type(EditboxEx *edit, const QString &text) {
    edit->setFocus();
    edit->selectAll();
    support::TypeText(edit, text);
}

QImage Decoded(const QString &path) {
    // One common pixel format, so a palette picture from a GIF and a true colour one from a PNG or
    // JPEG can be compared directly. A file that cannot be read gives a null image, which is why
    // callers check separately that the file exists.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// The three exports of the window and what --render writes for each.
struct Export {
    const char *button;
    const char *appended; // by the button
    const char *rendered; // the name given to --render, in another letter case where it can
};
// The window's button appends its own suffix to the name typed in the dialog, while --render takes
// the format from the suffix it is given. The mixed letter case on the second side checks that the
// suffix is read without regard to case.
const Export exports[] = {
    {"按钮EX4", ".png", "r.PNG"},
    {"按钮EX5", ".jpg", "r.Jpeg"},
    {"按钮EX6", ".Gif", "r.gif"},
};
} // namespace

// Two ways to one picture are compared throughout: the real window driven by the mouse and the
// keyboard in this process, and the built program run in a subprocess. The store and the photo
// file are made once for all tests, the window anew for each data row.
class TestRender : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sameAsTheWindow_data();
    void sameAsTheWindow();
    void sameOnEveryScreenScale();
    void batchGoesOnPastABadLine();
    void batchIsItsLinesInTurn();
    void mayBeOneFile_data();
    void mayBeOneFile();
    void writesIntoOneFileInTurn_data();
    void writesIntoOneFileInTurn();
    void excavatorBeyondTheDefaultCount();
    void exitCodes_data();
    void exitCodes();
    void renderToStandardOutput();
    void openWith_data();
    void openWith();

private:
    void pressExcavator(int item);
    void choosePhoto(const QString &path);
    void drag(QWidget *control, const char *check, QPoint canvasPlace);

    // Shared by all tests and rows of the run. Tests that write several files work in a subfolder
    // of their own, so that leftovers of one cannot satisfy the checks of another.
    QTemporaryDir folder;
    QString photo; // a 120 x 90 picture in two colours
    // A guarded pointer: it turns null when the window is deleted, so cleanup can delete it even
    // if init failed before there was a window.
    QPointer<MainWindow> window;
};

void TestRender::initTestCase() {
    QVERIFY(QFileInfo(Program).isExecutable());
    // The window's catalogue is the one the program finds beside itself.
    SetRunDirectory(QFileInfo(Program).absolutePath());
    InitPictureStore();
    photo = folder.filePath(QStringLiteral("photo.png"));
    QVERIFY(
        WriteFileBytes(photo, ImageBytes(TwoColours(QSize(120, 90), Qt::red, Qt::blue), "png")));
}

void TestRender::cleanupTestCase() {
    ReleasePictureStore();
}

void TestRender::init() {
    // Qt Test calls init before each data row too, so a row starts from the default state and
    // needs no undoing of what the row before it typed, ticked or dragged.
    window = BuildMainWindow();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestRender::cleanup() {
    delete window;
    // The cache of excavator pictures lies outside the window and would survive it, so it is
    // emptied by hand to give the next row the same start.
    ExcavatorImages().clear();
}

void TestRender::pressExcavator(int item) {
    IconboxEx *list = window->catalogueList;
    const QPoint at = list->itemRect(item).topLeft() + QPoint(50, 50);
    // The item must be visible without scrolling. A press outside the list would select nothing,
    // and the fault would show only later as a picture that did not change.
    QVERIFY(list->rect().contains(at));
    QTest::mousePress(list, Qt::LeftButton, {}, at);
    QTest::mouseRelease(list, Qt::LeftButton, {}, at);
}

void TestRender::choosePhoto(const QString &path) {
    // The answerer has to exist before the click, because the file dialog opens and closes inside
    // the click handler. Afterwards the lists tell whether exactly one dialog appeared and whether
    // it was answered without trouble.
    ModalAnswerer answers({ConfirmName(path)});
    QTest::mouseClick(window->changeDriverButton, Qt::LeftButton);
    QCOMPARE(answers.seen(), QStringList{QStringLiteral("dialog")});
    QCOMPARE(answers.problems(), QStringList());
}

// Ticks the check box and drags the control until its top left corner lies at the place.
void TestRender::drag(QWidget *control, const char *check, QPoint canvasPlace) {
    // The click toggles, so the box must be unticked on entry; each row drags at most one control,
    // once, in a fresh window.
    QTest::mouseClick(window->findChild<ChoiceboxEx *>(QString::fromUtf8(check)), Qt::LeftButton,
                      {}, QPoint(6, 7));
    const QPoint grabbed(5, 5);
    QWindow *screen = window->windowHandle();
    QTest::mousePress(screen, Qt::LeftButton, {}, control->mapTo(window, grabbed));
    // The control is grabbed 5, 5 inside its corner, so the pointer has to end that far beyond the
    // wanted place. For the place 40, 30 it goes to 45, 35 on the canvas, and for -33, 100 to -28,
    // 105. Canvas places become window places by adding the canvas's own position.
    const QPoint pointer = window->canvas->pos() + canvasPlace + grabbed;
    QTest::mouseMove(screen, pointer - QPoint(30, 20));
    QTest::mouseMove(screen, pointer);
    QTest::mouseRelease(screen, Qt::LeftButton, {}, pointer);
    QCOMPARE(control->pos(), window->canvas->pos() + canvasPlace);
}

void TestRender::sameAsTheWindow_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("arguments"); // "PHOTO" stands for the photo's path
    QTest::newRow("default") << 0 << QStringList{};
    QTest::newRow("another excavator") << 1 << QStringList{"--excavator", "3"};
    // The size as typed, read by the boxes' own rule: full-width digits, a unit after them.
    QTest::newRow("photo with a size and a place")
        << 2 << QStringList{"--photo", "PHOTO", "--photo-size", "９０,80px", "--photo-at", "40,30"};
    QTest::newRow("slogan with leading blanks and a place")
        << 3 << QStringList{"--slogan", "   加油 go", "--slogan-at", "20,205"};
    QTest::newRow("photo dragged half off the canvas")
        << 4 << QStringList{"--photo", "PHOTO", "--photo-at", "-33,100"};
}

void TestRender::sameAsTheWindow() {
    QFETCH(int, state);
    QFETCH(QStringList, arguments);
    arguments.replaceInStrings(QStringLiteral("PHOTO"), photo);
    // The untouched canvas, kept so that a state which failed to take effect is noticed below.
    // Without it, a window and a program that both ignored the request would agree and pass.
    const QByteArray fresh = EncodeCanvas(*window, PictureFormat::Png);
    switch (state) {
    case 1:
        pressExcavator(3);
        break;
    case 2:
        choosePhoto(photo);
        Type(window->widthEdit, QStringLiteral("９０"));
        Type(window->heightEdit, QStringLiteral("80px"));
        drag(window->driverPhoto, "选择框EX1", QPoint(40, 30));
        // Both texts must be read as plain numbers, full-width digits and the trailing unit
        // included. The row's --photo-size is the same text, so the program has to read it by the
        // same rule.
        QCOMPARE(window->driverPhoto->size(), QSize(90, 80));
        break;
    case 3:
        Type(window->sloganEdit, QStringLiteral("   加油 go"));
        drag(window->sloganLabel, "选择框EX2", QPoint(20, 205));
        break;
    case 4:
        choosePhoto(photo);
        drag(window->driverPhoto, "选择框EX1", QPoint(-33, 100));
        break;
    }
    // A failed check inside pressExcavator, choosePhoto or drag returns only from that helper.
    // Stopping here keeps a half-made state from being compared with the program's output.
    if (QTest::currentTestFailed())
        return;
    if (state != 0)
        QVERIFY2(EncodeCanvas(*window, PictureFormat::Png) != fresh, "the state did not change");

    const QDir here(folder.path());
    for (const Export &format : exports) {
        // Given without a suffix, as the button is expected to append it: for state 2 the PNG
        // lands in window2.png.
        const QString saved = here.filePath(QStringLiteral("window%1").arg(state));
        // Two answers in the order the window asks: the file name for the save dialog, then OK for
        // the message that reports success.
        ModalAnswerer answers({ConfirmName(saved), PressButton(QMessageBox::Ok)});
        QTest::mouseClick(window->findChild<QWidget *>(QString::fromUtf8(format.button)),
                          Qt::LeftButton);
        QCOMPARE(answers.seen(), (QStringList{"dialog", "信息：|已成功生成铲影坊！"}));
        QCOMPARE(answers.problems(), QStringList());
        const QString windowFile = saved + QLatin1String(format.appended);
        const QString renderFile = here.filePath(QLatin1String(format.rendered));
        // The rendered names are the same in each row, so a file left by the row before would
        // satisfy the existence check even if this run wrote nothing.
        QFile::remove(renderFile);
        const ProgramRun run =
            RunProgram(Program, QStringList{"--render", renderFile} + arguments, Headless());
        QVERIFY2(ExitCode(run) == 0, qPrintable(run.log));
        QVERIFY(QFileInfo::exists(windowFile) && QFileInfo::exists(renderFile));
        // PNG must agree byte for byte, which covers the encoder's settings and any text stored in
        // the file. For JPEG and GIF the decoded pixels are compared, and those still without
        // tolerance.
        if (qstrcmp(format.appended, ".png") == 0) {
            QCOMPARE(ReadFileBytes(renderFile), ReadFileBytes(windowFile));
        } else {
            const QImage rendered = Decoded(renderFile);
            QCOMPARE(rendered.size(), QSize(260, 260));
            VERIFY_IMAGES_MATCH(rendered, Decoded(windowFile), tolerance::Identical);
        }
    }
}

void TestRender::sameOnEveryScreenScale() {
    const QStringList state = {"--photo", photo,      "--photo-size",
                               "130,100", "--slogan", "  加油 go"};
    const QString plain = folder.filePath(QStringLiteral("plain.png"));
    const QString scaled = folder.filePath(QStringLiteral("scaled.png"));
    QCOMPARE(ExitCode(RunProgram(Program, QStringList{"--render", plain} + state, Headless())), 0);
    Launch onScale2 = Headless();
    // Scale 2 and 192 dpi, twice the usual 96, imitate a high density screen. The avatar must
    // ignore both: a slogan or a photo sized by the screen would change the pixels, and the byte
    // comparison below allows no difference at all.
    onScale2.environment = {{"QT_SCALE_FACTOR", "2"}, {"QT_FONT_DPI", "192"}};
    const ProgramRun run = RunProgram(Program, QStringList{"--render", scaled} + state, onScale2);
    QVERIFY2(ExitCode(run) == 0, qPrintable(run.log));
    QCOMPARE(ReadFileBytes(scaled), ReadFileBytes(plain));
}

void TestRender::batchGoesOnPastABadLine() {
    const QDir here(folder.filePath(QStringLiteral("group")));
    QVERIFY(here.mkpath(QStringLiteral("photos")) && here.mkpath(QStringLiteral("out")));
    QVERIFY(QFile::copy(photo, here.filePath(QStringLiteral("photos/ann.png"))));
    const QString excavator = here.filePath(QStringLiteral("photos/dig.png"));
    QVERIFY(WriteFileBytes(excavator,
                           ImageBytes(TwoColours(QSize(300, 200), Qt::green, Qt::yellow), "png")));
    // Every line after the first starts from the defaults: the photo, the size and the slogan of
    // line 2 are gone by line 4.
    const QString jobs = QStringLiteral("out\tphoto\twidth\tslogan\texcavator\texcavator_file\n"
                                        "out/ann.png\tphotos/ann.png\t90\t  Ann\t\t\n"
                                        "out/bob.png\tphotos/bob.png\t\t\t\t\n"
                                        "out/cat.jpg\t\t\t\t5\t\n"
                                        "missing/dan.png\t\t\t\t\t\n"
                                        "out/eve.GIF\t\t\t\t\tphotos/dig.png\n");
    QVERIFY(WriteFileBytes(here.filePath(QStringLiteral("jobs.tsv")), jobs.toUtf8()));
    // Started elsewhere: the paths are the file's folder's.
    const ProgramRun batch =
        RunProgram(Program, {"--batch", QStringLiteral("group/jobs.tsv")}, Headless(folder.path()));
    // One bad line is enough for code 1, although the good lines are still written.
    QCOMPARE(ExitCode(batch), 1);
    QVERIFY2(batch.log.contains(QStringLiteral("jobs.tsv, line 3: photo")) &&
                 batch.log.contains(QStringLiteral("no such file")),
             qPrintable(batch.log));
    QVERIFY2(batch.log.contains(QStringLiteral("jobs.tsv, line 5: ")), qPrintable(batch.log));
    for (const char *good : {", line 2:", ", line 4:", ", line 6:"})
        QVERIFY2(!batch.log.contains(QLatin1String(good)), qPrintable(batch.log));
    QVERIFY(!QFileInfo::exists(here.filePath(QStringLiteral("out/bob.png"))));
    // The folder of an output is not created on the way, so dan's line leaves no trace.
    QVERIFY(!QFileInfo::exists(here.filePath(QStringLiteral("missing"))));

    // Each good line is what --render writes for it alone.
    const struct {
        const char *out;
        QStringList options;
    } alone[] = {
        {"out/ann.png",
         {"--photo", "photos/ann.png", "--photo-size", "90,65", "--slogan", "  Ann"}},
        {"out/cat.jpg", {"--excavator", "5"}},
        {"out/eve.GIF", {"--excavator-file", "photos/dig.png"}},
    };
    for (const auto &line : alone) {
        const QString out = here.filePath(QLatin1String(line.out));
        // The suffix is repeated at the end because the format is taken from it: out/eve.GIF is
        // compared with out/eve.GIF.alone.GIF. Run from the group folder, the relative paths mean
        // the same as in the jobs file.
        const QString single = out + QStringLiteral(".alone.") + QFileInfo(out).suffix();
        const ProgramRun render = RunProgram(
            Program, QStringList{"--render", single} + line.options, Headless(here.path()));
        QVERIFY2(ExitCode(render) == 0, qPrintable(render.log));
        QVERIFY2(QFileInfo::exists(out), line.out);
        VERIFY_IMAGES_MATCH(Decoded(out), Decoded(single), tolerance::Identical);
    }
    // The excavator file is on the canvas, fitted: 260 x 173, centred.
    const QImage eve = Decoded(here.filePath(QStringLiteral("out/eve.GIF")));
    QVERIFY(ColourNear(eve.pixel(5, 130), Qt::green, tolerance::SameRendering));
    QVERIFY(ColourNear(eve.pixel(255, 130), Qt::yellow, tolerance::SameRendering));
}

// Lines are written while later ones are drawn, and pictures decoded for one line serve the
// next: a line that reads what an earlier line wrote, or writes where an earlier line wrote, must
// still see them in turn, a line must not show what an earlier line left, and every report keeps
// its line's place. Each line's avatar is set against the same line run alone, in order.
void TestRender::batchIsItsLinesInTurn() {
    // A photo large enough to be decoded reduced for its boxes, and again larger for a large box.
    QImage large(1800, 1400, QImage::Format_RGB32);
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x)
            large.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x ^ y) % 256));
    const QByteArray largeBytes = ImageBytes(large, "png");
    // Both folders get the same files and links, so the batch and the single runs start alike and
    // differ only in how the lines are carried out.
    const auto prepare = [&](const QDir &dir) {
        QVERIFY(dir.mkpath(QStringLiteral("out")) && dir.mkpath(QStringLiteral("Linked")));
        QVERIFY(QFile::copy(photo, dir.filePath(QStringLiteral("photo.png"))));
        QVERIFY(WriteFileBytes(dir.filePath(QStringLiteral("large.png")), largeBytes));
        // out/b.png reached through a link, out/a.png through a folder's link.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("out/b.png")),
                            dir.filePath(QStringLiteral("to-b.png"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("out")),
                            dir.filePath(QStringLiteral("Linked/outs"))));
    };
    const struct {
        const char *out, *excavator, *photo, *size, *slogan;
    } lines[] = {
        {"out/a.png", "3", "photo.png", "", "一"},
        {"out/b.png", "", "out/a.png", "", "二"},         // the avatar just written as the photo
        {"out/a.png", "7", "", "", "三"},                 // a.png again, now another picture
        {"out/c.png", "", "to-b.png", "", "四"},          // b.png through a link
        {"no/such/folder.png", "", "", "", "五"},         // fails as it is written
        {"out/d.jpg", "", "Linked/outs/a.png", "", "六"}, // a.png through a folder's link
        {"out/e.gif", "", "missing.png", "", "七"},       // fails as it is read
        {"out/f.png", "2", "out/d.jpg", "", "八"},
        {"out/g.png", "3", "large.png", "240,230", "九"}, // decoded again, larger
        {"out/h.png", "3", "large.png", "", "十"},        // as if the one before had not been
        {"out/i.png", "3", "large.png", "", "十一"},
    };
    const QDir here(folder.filePath(QStringLiteral("turns")));
    prepare(here);
    QString jobs = QStringLiteral("out\texcavator\tphoto\twidth\theight\tslogan\n");
    // Entry k of the table, counted from 0, becomes line k + 2 of the file. An empty size splits
    // into one empty text and value(1) then gives another, so both cells stay blank; "240,230"
    // fills width and height.
    for (const auto &line : lines) {
        const QStringList size = QString::fromUtf8(line.size).split(u',');
        jobs += QStringList{QString::fromUtf8(line.out),
                            QString::fromUtf8(line.excavator),
                            QString::fromUtf8(line.photo),
                            size.value(0),
                            size.value(1),
                            QString::fromUtf8(line.slogan)}
                    .join(u'\t') +
                u'\n';
    }
    QVERIFY(WriteFileBytes(here.filePath(QStringLiteral("jobs.tsv")), jobs.toUtf8()));
    const ProgramRun batch =
        RunProgram(Program, {"--batch", here.filePath("jobs.tsv")}, Headless());
    QCOMPARE(ExitCode(batch), 1);

    // The same lines one by one, each after the ones before it, into a second folder.
    const QDir alone(folder.filePath(QStringLiteral("alone")));
    prepare(alone);
    QStringList reports;
    // Each run is a new process, so nothing but the files on disk passes from one line to the
    // next. That makes the second folder the measure for the batch, where drawing, writing and
    // decoded pictures overlap.
    for (const auto &line : lines) {
        QStringList options{"--render", QString::fromUtf8(line.out), "--slogan",
                            QString::fromUtf8(line.slogan)};
        const std::pair<const char *, const char *> given[] = {
            {"--excavator", line.excavator}, {"--photo", line.photo}, {"--photo-size", line.size}};
        for (const auto &[option, value] : given) {
            // An empty value means the column was blank, so the option is left out and not passed
            // as an empty text.
            if (*value)
                options << QLatin1String(option) << QString::fromUtf8(value);
        }
        const ProgramRun render = RunProgram(Program, options, Headless(alone.path()));
        if (ExitCode(render) != 0)
            reports << QString::fromUtf8(line.out);
    }
    // What is left in the end, a.png as its second line wrote it.
    for (const char *out : {"out/a.png", "out/b.png", "out/c.png", "out/d.jpg", "out/f.png",
                            "out/g.png", "out/h.png", "out/i.png"})
        VERIFY_IMAGES_MATCH(Decoded(here.filePath(QLatin1String(out))),
                            Decoded(alone.filePath(QLatin1String(out))), tolerance::Identical);
    QCOMPARE(reports, QStringList({"no/such/folder.png", "out/e.gif"}));
    // Reported by line number, in the lines' order, after the lines before them.
    const qsizetype five = batch.log.indexOf(QStringLiteral("jobs.tsv, line 6: "));
    const qsizetype seven = batch.log.indexOf(QStringLiteral("jobs.tsv, line 8: photo"));
    QVERIFY2(five >= 0 && seven > five, qPrintable(batch.log));
    QVERIFY2(batch.log.indexOf(QStringLiteral("d.jpg")) > five, qPrintable(batch.log));
    QVERIFY2(batch.log.indexOf(QStringLiteral("f.png")) > seven, qPrintable(batch.log));
}

void TestRender::mayBeOneFile_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("may");
    // True means only that one file cannot be ruled out, so names that differ in letter case or
    // lie in different folders count as possibly one. A needless true merely makes a write wait,
    // while a wrong false would let two writes into one file overlap.
    QTest::newRow("one path") << "d/x.png"
                              << "d/x.png" << true;
    QTest::newRow("letter case") << "d/x.png"
                                 << "d/X.PNG" << true;
    QTest::newRow("same name, other folder") << "d/x.png"
                                             << "e/x.png" << true;
    QTest::newRow("other names") << "d/x.png"
                                 << "d/y.png" << false;
    QTest::newRow("a link to it") << "d/link"
                                  << "d/x.png" << true;
    QTest::newRow("a link to a link to it") << "d/chain"
                                            << "d/x.png" << true;
    QTest::newRow("a link not yet pointing anywhere") << "d/dangling"
                                                      << "d/new.png" << true;
    QTest::newRow("a second name of it") << "d/hard"
                                         << "d/x.png" << true;
    QTest::newRow("a folder") << "d/.."
                              << "d/x.png" << true;
}

void TestRender::mayBeOneFile() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, may);
    const QDir here(folder.filePath(QStringLiteral("names")));
    // The first row makes the files and the later rows reuse them. Making them again would fail,
    // as QFile::link does not replace a link that exists.
    if (!here.exists()) {
        QVERIFY(here.mkpath(QStringLiteral("d")) && here.mkpath(QStringLiteral("e")));
        QVERIFY(WriteFileBytes(here.filePath("d/x.png"), "x"));
        QVERIFY(WriteFileBytes(here.filePath("d/y.png"), "y"));
        QVERIFY(QFile::link(here.filePath("d/x.png"), here.filePath("d/link")));
        QVERIFY(QFile::link(here.filePath("d/link"), here.filePath("d/chain")));
        // d/new.png is not created anywhere, so this link stays dangling. It must still count as
        // its target, since a write through it would create that very file.
        QVERIFY(QFile::link(here.filePath("d/new.png"), here.filePath("d/dangling")));
        // QFile::link makes symbolic links, so the second name for the same file comes from the
        // system call. Neither name points to the other, and comparing resolved paths would not
        // reveal the match.
        QCOMPARE(::link(QFile::encodeName(here.filePath("d/x.png")).constData(),
                        QFile::encodeName(here.filePath("d/hard")).constData()),
                 0);
    }
    QCOMPARE(MayBeOneFile(here.filePath(a), here.filePath(b)), may);
    // Asked in both orders, because the earlier write may be the one through the link or the one
    // by the plain path.
    QCOMPARE(MayBeOneFile(here.filePath(b), here.filePath(a)), may);
}

// Two lines that may write one file, with nothing read between them: the later write waits
// until the earlier one is written and handed back, so the file ends as the later line made it.
// Writes into other files go on side by side.
void TestRender::writesIntoOneFileInTurn_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("mayBeOne");
    QTest::newRow("one path") << "out/a.png"
                              << "out/a.png" << true;
    QTest::newRow("letter case") << "out/b.png"
                                 << "out/B.PNG" << true;
    QTest::newRow("through a link") << "out/c.png"
                                    << "to-c.png" << true;
    QTest::newRow("other files") << "out/d.png"
                                 << "out/e.png" << false;
}

void TestRender::writesIntoOneFileInTurn() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, mayBeOne);
    const QDir here(folder.filePath(QStringLiteral("writes")));
    if (!here.exists()) {
        QVERIFY(here.mkpath(QStringLiteral("out")));
        // Points nowhere until the first write has created out/c.png, so the writer has to see the
        // clash before the file exists.
        QVERIFY(QFile::link(here.filePath("out/c.png"), here.filePath("to-c.png")));
    }
    const QImage earlier = TwoColours(QSize(260, 260), Qt::red, Qt::green);
    const QImage later = TwoColours(QSize(260, 260), Qt::blue, Qt::yellow);
    // Declared outside the block below because the callbacks hold it by reference and some of them
    // run only as the writer is destroyed.
    QStringList handedBack;
    {
        AvatarWriter writer;
        const auto writing = [](const QImage &canvas, const QString &out) {
            // The picture and the path are captured by value: the job may run after the call that
            // queued it has returned. What it returns is the problem text passed to the callback,
            // empty on success, so "earlier" alone means a good write.
            return [canvas, out] { return WriteAvatar(canvas, PictureFormat::Png, out); };
        };
        writer.write(here.filePath(first), writing(earlier, here.filePath(first)),
                     [&](const QString &problem) { handedBack << "earlier" + problem; });
        writer.write(here.filePath(second), writing(later, here.filePath(second)),
                     [&](const QString &problem) { handedBack << "later" + problem; });
        // Checked while the writer is alive. If the two may be one file, queueing the second write
        // must already have waited for the first and handed it back. Otherwise nothing has been
        // handed back yet, which shows that the second call did not wait.
        QCOMPARE(handedBack, mayBeOne ? QStringList{"earlier"} : QStringList());
    }
    // Leaving the block destroys the writer, which must finish what is queued and hand it back in
    // the order of the calls.
    QCOMPARE(handedBack, QStringList({"earlier", "later"}));
    const QImage expected = later.convertToFormat(QImage::Format_RGB32);
    VERIFY_IMAGES_MATCH(Decoded(here.filePath(second)), expected, tolerance::Identical);
    // The disk decides what the first name should hold. Where letter case matters, b.png and B.PNG
    // are two files and the first keeps the earlier picture although the writer had to wait; where
    // they are one, both names show the later picture.
    if (QFileInfo(here.filePath(first)).canonicalFilePath() ==
        QFileInfo(here.filePath(second)).canonicalFilePath())
        VERIFY_IMAGES_MATCH(Decoded(here.filePath(first)), expected, tolerance::Identical);
    else
        VERIFY_IMAGES_MATCH(Decoded(here.filePath(first)),
                            earlier.convertToFormat(QImage::Format_RGB32), tolerance::Identical);
}

void TestRender::excavatorBeyondTheDefaultCount() {
    // A copy of the program with a catalogue of 14 plain pictures beside it.
    const QDir here(folder.filePath(QStringLiteral("installed")));
    QVERIFY(here.mkpath(QStringLiteral("images")));
    const QString program = here.filePath(QStringLiteral("chanyingfang"));
    // The copy looks for its pictures beside itself, so it sees the catalogue made here and not
    // the one beside the original program.
    QVERIFY(QFile::copy(Program, program));
    for (int i = 1; i <= 14; ++i) {
        // Only number 14 is magenta, so a number that was capped or counted from 0 would show
        // grey. The files hold PNG data under a .jpg name, so they must be recognised by content.
        const QColor colour = i == 14 ? QColor(Qt::magenta) : QColor(Qt::gray);
        QVERIFY(WriteFileBytes(here.filePath(QStringLiteral("images/挖掘机 (%1).jpg").arg(i)),
                               ImageBytes(TwoColours(QSize(260, 260), colour, colour), "png")));
    }
    const QString out = here.filePath(QStringLiteral("14.png"));
    const ProgramRun render =
        RunProgram(program, {"--render", out, "--excavator", "14"}, Headless());
    QVERIFY2(ExitCode(render) == 0, qPrintable(render.log));
    QVERIFY(ColourNear(Decoded(out).pixel(20, 20), Qt::magenta, tolerance::SameRendering));
    const ProgramRun beyond =
        RunProgram(program, {"--render", out + ".png", "--excavator", "15"}, Headless());
    QCOMPARE(ExitCode(beyond), 1);
    // The number is not checked against a fixed count: 15 fails because its file is missing, and
    // the message names that file.
    QVERIFY2(beyond.log.contains(QStringLiteral("(15).jpg\": no such file")),
             qPrintable(beyond.log));
    QVERIFY(!QFileInfo::exists(out + ".png"));
}

void TestRender::exitCodes_data() {
    QTest::addColumn<QStringList>("arguments"); // "HERE" stands for a fresh folder
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("printed"); // the start of stdout (code 0) or of stderr
    QTest::addColumn<QString>("written"); // a file that must exist afterwards, in the folder
    using L = QStringList;
    // One line, and the way to the help.
    const QString usage = QStringLiteral("\nTry 'chanyingfang --help'.\n");
    // Code 0 is a request carried out, 1 a sound request that could not be carried out, and 2 a
    // command line that makes no sense. The texts are compared from their beginning only, so some
    // rows stop before the part that may vary.
    QTest::newRow("help") << L{"--help"} << 0 << "铲影坊 (Chanyingfang)"
                          << "";
    QTest::newRow("version") << L{"--version"} << 0 << "chanyingfang 1."
                             << "";
    QTest::newRow("-h") << L{"-h"} << 0 << "铲影坊 (Chanyingfang)"
                        << "";
    QTest::newRow("-V") << L{"-V"} << 0 << "chanyingfang 1."
                        << "";
    // Options meant for Qt stand before and after --render, with the value apart or joined by an
    // equals sign. They must neither be refused as unknown nor be taken for the program's own
    // values.
    QTest::newRow("the toolkit's own options")
        << L{"-style", "fusion", "--render", "a.png", "-platformtheme=gtk3", "-reverse"} << 0 << ""
        << "a.png";
    QTest::newRow("a control character in a path")
        << L{"--render", QStringLiteral("n%1ul.png").arg(QChar(1))} << 2
        << "chanyingfang: --render: the file name holds a control character (U+0001)" + usage << "";
    QTest::newRow("unknown option")
        << L{"--colour", "red"} << 2 << "chanyingfang: unknown option --colour" + usage << "";
    QTest::newRow("missing value")
        << L{"--render"} << 2 << "chanyingfang: --render needs a value" + usage << "";
    QTest::newRow("both kinds of excavator")
        << L{"--render", "a.png", "--excavator", "2", "--excavator-file", "e.png"} << 2
        << "chanyingfang: --excavator and --excavator-file cannot both be given" + usage << "";
    QTest::newRow("window without a display")
        << L{} << 1 << "chanyingfang: no display: set DISPLAY or WAYLAND_DISPLAY, or use --render\n"
        << "";
    QTest::newRow("window with a photo, without a display")
        << L{"me.jpg"} << 1 << "chanyingfang: no display:"
        << "";
    QTest::newRow("written") << L{"--render", "a.png"} << 0 << ""
                             << "a.png";
    QTest::newRow("missing photo") << L{"--render", "a.png", "--photo", "me.jpg"} << 1
                                   << "chanyingfang: photo \"HERE/me.jpg\": no such file\n"
                                   << "";
    // Qt reads a path that begins with ":/" as one of its built-in resources. Here it must be
    // looked up in the starting folder like any other relative name, so the expected error carries
    // that folder in front.
    QTest::newRow("a name of the resource form is a user's file")
        << L{"--render", "a.png", "--photo", ":/pictures/default_driver.jpg"} << 1
        << "chanyingfang: photo \"HERE/:/pictures/default_driver.jpg\": no such folder"
        << "";
    QTest::newRow("photo that is not a picture")
        << L{"--render", "a.png", "--photo", "notes.txt"} << 1
        << "chanyingfang: photo \"HERE/notes.txt\": not a picture this program reads"
        << "";
    QTest::newRow("excavator file that is a folder")
        << L{"--render", "a.png", "--excavator-file", "."} << 1
        << "chanyingfang: excavator file \"HERE/.\": it is a folder"
        << "";
    QTest::newRow("output in a missing folder")
        << L{"--render", "no/a.png"} << 1 << "chanyingfang: \"HERE/no/a.png\": "
        << "";
    QTest::newRow("missing batch file")
        << L{"--batch", "jobs.tsv"} << 1 << "chanyingfang: \"HERE/jobs.tsv\": no such file"
        << "";
    QTest::newRow("batch file with an unknown column")
        << L{"--batch", "notes.txt"} << 1
        << "chanyingfang: notes.txt, line 1: unknown column \"plain words\""
        << "";
}

void TestRender::exitCodes() {
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, printed);
    QFETCH(QString, written);
    // A new folder for each row, holding notes.txt alone, so that the listing at the end shows
    // everything the run left behind.
    QTemporaryDir here;
    QVERIFY(WriteFileBytes(here.filePath(QStringLiteral("notes.txt")), "plain words\n"));
    const ProgramRun run = RunProgram(Program, arguments, Headless(here.path()));
    printed.replace(QStringLiteral("HERE"), here.path());
    QCOMPARE(ExitCode(run), code);
    const QString stream = code == 0 ? run.output : run.log;
    QVERIFY2(printed.isEmpty() || stream.startsWith(printed), qPrintable(stream));
    // Exactly two line ends: the message and the hint about the help. A line added by Qt or a
    // second complaint would raise the count.
    if (code == 2)
        QCOMPARE(stream.count(u'\n'), 2);
    QVERIFY2(!run.log.contains(QStringLiteral("QStandardPaths")), qPrintable(run.log));
    // Folders are listed too, so neither a half-written file nor a created folder may remain after
    // a failure, and a good run may leave only the file it was asked for.
    QStringList files =
        QDir(here.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    files.removeOne(QStringLiteral("notes.txt"));
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
}

// OUT "-" writes the avatar to standard output as PNG, for a pipe: the same picture as the file.
void TestRender::renderToStandardOutput() {
    QTemporaryDir here;
    const QStringList options{"--photo", photo, "--photo-size", "80,70", "--slogan", "管道"};
    const ProgramRun piped =
        RunProgram(Program, QStringList{"--render", "-"} + options, Headless(here.path()));
    QCOMPARE(ExitCode(piped), 0);
    // The eight bytes that open each PNG file. They must stand at the very start: a log line
    // printed to the same stream before them would spoil the picture for whatever reads the pipe.
    QVERIFY(piped.outputBytes.startsWith("\x89PNG\r\n\x1a\n"));
    const QString file = here.filePath(QStringLiteral("a.png"));
    QCOMPARE(ExitCode(RunProgram(Program, QStringList{"--render", file} + options,
                                 Headless(here.path()))),
             0);
    VERIFY_IMAGES_MATCH(QImage::fromData(piped.outputBytes, "PNG"), QImage(file),
                        support::tolerance::Identical);
    // Only the second run leaves a file, so the first did not take "-" for a file name.
    QCOMPARE(QDir(here.path()).entryList(QDir::Files), QStringList{"a.png"});
}

void TestRender::openWith_data() {
    QTest::addColumn<QString>("argument"); // PHOTO: the photo's path; HERE: the run's folder
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("refused"); // the line on stderr, empty when none
    const QString mine = QStringLiteral("driver photo 120 x 90, preview 120 x 90");
    const QString theDefault = QStringLiteral("driver photo 100 x 100, preview 100 x 100");
    // A photo that opens is reported with its own size, and a refused one leaves the default of
    // 100 x 100 in place. The size alone therefore tells which of the two is shown.
    QTest::newRow("a photo") << "PHOTO" << mine << "";
    QTest::newRow("a photo named from where the program starts") << "photo.png" << mine << "";
    QTest::newRow("missing") << "gone.jpg" << theDefault
                             << "chanyingfang: photo \"HERE/gone.jpg\": no such file";
    QTest::newRow("not a picture")
        << "notes.txt" << theDefault
        << "chanyingfang: photo \"HERE/notes.txt\": not a picture this program reads";
    QTest::newRow("a folder") << "HERE" << theDefault
                              << "chanyingfang: photo \"HERE\": it is a folder";
    QTest::newRow("too big to show")
        << "huge.png" << theDefault
        << "chanyingfang: photo \"HERE/huge.png\": too big to show (20000 x 20000)";
}

void TestRender::openWith() {
    QFETCH(QString, argument);
    QFETCH(QString, shown);
    QFETCH(QString, refused);
    QVERIFY(WriteFileBytes(folder.filePath(QStringLiteral("notes.txt")), "plain words\n"));
    if (argument == QLatin1String("huge.png"))
        QVERIFY(WriteFileBytes(folder.filePath(argument), fixtures::HugePng(QSize(20000, 20000))));
    argument.replace(QStringLiteral("PHOTO"), photo).replace(QStringLiteral("HERE"), folder.path());
    refused.replace(QStringLiteral("HERE"), folder.path());
    Launch offscreen = Headless(folder.path());
    // The window has to open here, and without a display only the offscreen platform allows that.
    // Headless has removed the variable, so it is set again for this run alone.
    offscreen.environment = {{"QT_QPA_PLATFORM", "offscreen"}};
    const ProgramRun run = RunProgram(LIFECYCLE_DRIVER, {"report-photo", argument}, offscreen);
    // Code 0 in the refused rows too: a photo that cannot be opened costs one line on stderr, and
    // the window still comes up.
    QCOMPARE(ExitCode(run), 0);
    QVERIFY2(run.log.contains("driver: " + shown), qPrintable(run.log));
    if (refused.isEmpty())
        QVERIFY2(!run.log.contains(QStringLiteral("chanyingfang:")), qPrintable(run.log));
    else
        QVERIFY2(run.log.contains(refused + u'\n'), qPrintable(run.log));
}

QTEST_MAIN(TestRender)
#include "tst_render.moc"
