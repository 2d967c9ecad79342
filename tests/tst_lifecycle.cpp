// Whole runs of the program in a subprocess: how each way out ends the process, and that the
// exit routine runs exactly once, after the catalogue filled the store.
#include "support/programrun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

namespace {
// How the run is starved of memory.
enum class Starved {
    No,
    Later,       // the scenario limits the address space itself, once the window is up
    ThreadStack, // from the start, no thread with the default stack fits in the address space
};

constexpr rlim_t GiB = rlim_t(1) << 30;
} // namespace

class TestLifecycle : public QObject {
    Q_OBJECT

private slots:
    void waysOut_data();
    void waysOut();
    void underAddressSpaceLimit_data();
    void underAddressSpaceLimit();
};

void TestLifecycle::waysOut_data() {
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("starved");
    QTest::addColumn<QString>("line"); // the driver's line that shows the scenario went its way
    QTest::newRow("main window closed") << "close-main" << 0 << int(Starved::No) << QString();
    QTest::newRow("Esc in an edit box") << "esc-main" << 0 << int(Starved::No) << QString();
    QTest::newRow("main closed, then about")
        << "about-then-main" << 0 << int(Starved::No) << QString();
    QTest::newRow("fatal error") << "fatal" << 255 << int(Starved::No)
                                 << "accepting the fatal error box";
    // Picture work refuses what does not fit; anything else that does not fit is fatal.
    QTest::newRow("photo too big for the memory left")
        << "photo-without-memory" << 0 << int(Starved::Later) << "photo refused, program running";
    QTest::newRow("handler without memory")
        << "handler-without-memory" << 255 << int(Starved::Later)
        << "accepting the fatal error box";
    QTest::newRow("no memory while the fatal box is up")
        << "failure-during-report" << 255 << int(Starved::Later)
        << "allocating more than is left while the box is up";
    // Under a limit the runtime gives threads a stack that fits, Qt's own and the libraries' too.
    QTest::newRow("no stack for a worker thread")
        << "starved-start" << 0 << int(Starved::ThreadStack) << "a thread started";
}

void TestLifecycle::waysOut() {
    QFETCH(QString, scenario);
    QFETCH(int, exitCode);
    QFETCH(int, starved);
    QFETCH(QString, line);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer maps terabytes of shadow memory and aborts on a failed allocation itself.
    if (Starved(starved) != Starved::No)
        QSKIP("an address-space limit cannot be combined with AddressSanitizer");
#endif

    support::Launch launch;
    launch.timeLimitMs = 30000;
    if (Starved(starved) == Starved::ThreadStack) {
        // A thread's default stack is the stack limit, here more than the whole address space;
        // the program itself needs less than half of that space.
        launch.inChild = [] {
            const rlimit stack{4 * GiB, RLIM_INFINITY};
            const rlimit space{3 * GiB, RLIM_INFINITY};
            setrlimit(RLIMIT_STACK, &stack);
            setrlimit(RLIMIT_AS, &space);
        };
    }
    const support::ProgramRun run = support::RunWatched(LIFECYCLE_DRIVER, {scenario}, launch);
    QVERIFY2(run.finished, "the program did not end");
    const QString &log = run.log;

    QVERIFY2(!run.crashed, qPrintable(log));
    QCOMPARE(run.exitCode, exitCode);
    if (!line.isEmpty())
        QVERIFY2(log.contains("driver: " + line), qPrintable(log));
    // The default catalogue stored its 12 elements before the routine released them.
    QCOMPARE(log.count("releasing the picture store: 12 elements"), 1);
    if (exitCode == 255) {
        // The report comes first, then the routine.
        QVERIFY(log.indexOf("chanyingfang: fatal error") < log.indexOf("releasing"));
    }
}

void TestLifecycle::underAddressSpaceLimit_data() {
    // As ulimit -v on a shared machine sets it from the start: the window (opened and closed)
    // and --render. Each run ends within the time limit with an exit code and, unless it
    // succeeded, a line that says why; none is killed by a signal, none waits for ever.
    QTest::addColumn<bool>("window");
    QTest::addColumn<int>("mebibytes");
    for (const bool window : {true, false})
        for (const int mebibytes : {100, 200, 400})
            QTest::addRow("%s, %d MB", window ? "window" : "--render", mebibytes)
                << window << mebibytes;
}

void TestLifecycle::underAddressSpaceLimit() {
    QFETCH(bool, window);
    QFETCH(int, mebibytes);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("an address-space limit cannot be combined with AddressSanitizer");
#endif
    QTemporaryDir dir;
    // Fontconfig that cannot map its caches for want of space rescans the font folders, fails to
    // open the fonts and writes an empty cache: run as root, over the system's own. Its caches
    // go here instead, before the system's in the list.
    const QString fonts = dir.filePath(QStringLiteral("fonts.conf"));
    QFile conf(fonts);
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" + dir.path().toUtf8() +
               "/fontcache</cachedir><include ignore_missing=\"yes\">/etc/fonts/fonts.conf"
               "</include></fontconfig>\n");
    conf.close();
    support::Launch launch;
    launch.timeLimitMs = 60000; // far more than a run takes: reaching it means a hang
    launch.environment = {{"FONTCONFIG_FILE", fonts}};
    const rlim_t bytes = rlim_t(mebibytes) << 20;
    launch.inChild = [bytes] {
        const rlimit space{bytes, bytes};
        setrlimit(RLIMIT_AS, &space);
    };
    const QString out = dir.filePath(QStringLiteral("avatar.png"));
    const support::ProgramRun run =
        window ? support::RunWatched(LIFECYCLE_DRIVER, {"close-main"}, launch)
               : support::RunProgram(CHANYINGFANG_PROGRAM, {"--render", out}, launch);
    QVERIFY2(run.finished, qPrintable("the program did not end: " + run.log));
    QVERIFY2(!run.crashed, qPrintable(run.log));
    if (run.exitCode == 0) {
        QVERIFY(window || QFile::exists(out));
    } else {
        QVERIFY2(run.log.contains(QStringLiteral("chanyingfang: ")), qPrintable(run.log));
        QVERIFY2(run.exitCode == 1 || run.exitCode == 255, qPrintable(run.log));
    }
}

QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
