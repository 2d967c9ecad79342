#include "runtime/fileerrors.h"
#include "runtime/files.h"
#include "runtime/parallel.h"
#include "runtime/platformstart.h"
#include "runtime/rundirectory.h"
#include "runtime/text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <new>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

class TestRuntime : public QObject {
    Q_OBJECT

private slots:
    void toInteger_data();
    void toInteger();
    void toText_data();
    void toText();
    void readFileBytes_data();
    void readFileBytes();
    void writeFileBytes_data();
    void writeFileBytes();
    void writeFailingMidwayKeepsOldFile_data();
    void writeFailingMidwayKeepsOldFile();
    void runDirectoryHasNoTrailingSeparator();
    void parallelWorkRunsEachIndexOnce();
    void parallelFailureReachesTheCaller();
    void parallelWorkWithoutThreadsRunsOnTheCaller();
    void pendingValue_data();
    void pendingValue();
    void pendingWorkNobodyTakesIsSkipped();
    void noPlatformMessage_data();
    void noPlatformMessage();

private:
    QTemporaryDir dir;
};

void TestRuntime::toInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("number"); // whether any digit was read
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("letters") << "abc" << 0 << false;
    QTest::newRow("digits then letters") << "12ab" << 12 << true;
    QTest::newRow("leading blank") << " 42" << 42 << true;
    QTest::newRow("negative") << "-5" << -5 << true;
    QTest::newRow("full-width digits") << "１２０" << 120 << true;
    QTest::newRow("decimal part") << "3.7" << 3 << true;
    QTest::newRow("12abc") << "12abc" << 12 << true;
    QTest::newRow("full-width 75") << "７５" << 75 << true;
    QTest::newRow("blank then 80px") << " 80px" << 80 << true;
    QTest::newRow("above the limits") << "99999" << 99999 << true;
    QTest::newRow("-30") << "-30" << -30 << true;
    QTest::newRow("ideographic space") << QString(QChar(0x3000)) + "7" << 7 << true;
    QTest::newRow("full-width plus") << "＋9" << 9 << true;
    QTest::newRow("full-width minus") << "－９" << -9 << true;
    QTest::newRow("lone minus") << "-" << 0 << false;
    QTest::newRow("two signs") << "+-3" << 0 << false;
    QTest::newRow("tabs and newlines") << "\t\n\r\v\f 15" << 15 << true;
    QTest::newRow("blank after sign") << "- 5" << 0 << false;
    QTest::newRow("full-width letter ends") << "4ａ5" << 4 << true;
    QTest::newRow("CJK ends") << "8个9" << 8 << true;
    QTest::newRow("wraps past int max") << "2147483648" << -2147483647 - 1 << true;
    QTest::newRow("wraps past 2^32") << "4294967306" << 10 << true;
    QTest::newRow("int min") << "-2147483648" << -2147483647 - 1 << true;
    QTest::newRow("long run of digits") << "99999999999999999999" << int(1661992959u) << true;
}

void TestRuntime::toInteger() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, number);
    QCOMPARE(ToInteger(text), value);
    QCOMPARE(ReadsAsNumber(text), number);
}

void TestRuntime::toText_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("positive") << 120 << "120";
    QTest::newRow("negative") << -7 << "-7";
    QTest::newRow("int min") << (-2147483647 - 1) << "-2147483648";
}

void TestRuntime::toText() {
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(ToText(value), text);
}

void TestRuntime::readFileBytes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");

    QFile full(dir.filePath("full.bin"));
    QVERIFY(full.open(QIODevice::WriteOnly));
    full.write(QByteArray("\x00\x01picture\xff", 10));
    full.close();
    QFile(dir.filePath("empty.bin")).open(QIODevice::WriteOnly);
    QFile locked(dir.filePath("locked.bin"));
    QVERIFY(locked.open(QIODevice::WriteOnly));
    locked.write("secret");
    locked.close();
    locked.setPermissions(QFileDevice::Permissions());
    QDir(dir.path()).mkdir("folder");
    // Nodes that are no regular file: a read must neither block nor run on without end.
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("fifo.jpg")).constData(), 0600), 0);
    QVERIFY(QFile::link("/dev/zero", dir.filePath("zero.jpg")));

    QTest::newRow("whole file") << dir.filePath("full.bin")
                                << QByteArray("\x00\x01picture\xff", 10);
    QTest::newRow("empty path") << QString() << QByteArray();
    QTest::newRow("missing") << dir.filePath("missing.bin") << QByteArray();
    QTest::newRow("directory") << dir.filePath("folder") << QByteArray();
    QTest::newRow("empty file") << dir.filePath("empty.bin") << QByteArray();
    QTest::newRow("fifo without a writer") << dir.filePath("fifo.jpg") << QByteArray();
    QTest::newRow("device") << "/dev/null" << QByteArray();
    QTest::newRow("link to an endless device") << dir.filePath("zero.jpg") << QByteArray();
    // A regular file whose size reads 0 and whose reads go on for hundreds of gigabytes.
    QTest::newRow("endless file of size 0") << "/proc/self/pagemap" << QByteArray();
    QFile arguments("/proc/self/cmdline");
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    QTest::newRow("file of size 0 that ends") << arguments.fileName() << arguments.readAll();
    // Any compiled-in file will do: this layer has none of its own, the toolkit's libraries have.
    for (QDirIterator it(":", QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile resource(it.next());
        if (resource.size() > 0 && resource.open(QIODevice::ReadOnly)) {
            QTest::newRow("compiled-in resource") << resource.fileName() << resource.readAll();
            break;
        }
    }
    if (geteuid() != 0) // root reads whatever the permissions say
        QTest::newRow("not readable") << dir.filePath("locked.bin") << QByteArray();
}

void TestRuntime::readFileBytes() {
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    const QByteArray read = ReadFileBytes(path);
    QCOMPARE(read, bytes);
    QCOMPARE(read.isEmpty(), bytes.isEmpty());
}

void TestRuntime::writeFileBytes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("old");   // existing contents, null for no file
    QTest::addColumn<QByteArray>("bytes"); // what is written
    QTest::addColumn<bool>("ok");

    QFile(dir.filePath("plain")).open(QIODevice::WriteOnly);
    QTest::newRow("new file") << dir.filePath("new.bmp") << QByteArray() << QByteArray("BMnew")
                              << true;
    QTest::newRow("truncates a longer file")
        << dir.filePath("long.bmp") << QByteArray(5000, 'x') << QByteArray("short") << true;
    QTest::newRow("empty byte set")
        << dir.filePath("zero.bmp") << QByteArray("old") << QByteArray("") << true;
    QTest::newRow("empty path") << QString() << QByteArray() << QByteArray("x") << false;
    QTest::newRow("missing folder")
        << dir.filePath("nowhere/a.bmp") << QByteArray() << QByteArray("x") << false;
    QTest::newRow("folder is a file")
        << dir.filePath("plain/a.bmp") << QByteArray() << QByteArray("x") << false;

    // What is not a regular file stays as it is: a rename would put a plain file in its place.
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("fifo.bmp")).constData(), 0600), 0);
    QVERIFY(QFile::link(dir.filePath("fifo.bmp"), dir.filePath("fifo link.bmp")));
    QVERIFY(QDir(dir.path()).mkdir("folder.bmp"));
    QVERIFY(QFile::link(dir.filePath("linked.bmp"), dir.filePath("link.bmp")));
    QTest::newRow("over a FIFO") << dir.filePath("fifo.bmp") << QByteArray() << QByteArray("x")
                                 << false;
    QTest::newRow("over a link to a FIFO")
        << dir.filePath("fifo link.bmp") << QByteArray() << QByteArray("x") << false;
    QTest::newRow("over a folder")
        << dir.filePath("folder.bmp") << QByteArray() << QByteArray("x") << false;
    // The name stays a link; the file it names is replaced.
    QTest::newRow("through a link to a file")
        << dir.filePath("link.bmp") << QByteArray("old") << QByteArray("BMnew") << true;
}

void TestRuntime::writeFileBytes() {
    QFETCH(QString, path);
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    if (!old.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const QFileInfo before(path);
    const bool link = before.isSymLink();
    const bool node = before.exists() && !before.isFile();
    QString reason;
    QCOMPARE(WriteFileBytes(path, bytes, &reason), ok);
    QCOMPARE(reason.isEmpty(), ok); // every failure says why
    const QFileInfo after(path);
    QCOMPARE(after.isSymLink(), link);
    if (ok) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    } else if (!path.isEmpty()) {
        QVERIFY(!after.isFile());
        QCOMPARE(after.exists(), node);
    }
    if (link) // the file the link names holds the bytes, beside nothing left over
        QCOMPARE(QFileInfo(after.symLinkTarget()).isFile(), ok);
}

// The disk takes only part of the bytes (a file-size limit stands in for a nearly full disk: the
// same failed write, reported as "File too large" instead of "No space left on device"). Under
// 16 KiB the bytes could sit in a write buffer until the commit, after the last chance to notice.
void TestRuntime::writeFailingMidwayKeepsOldFile_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("room"); // bytes the disk takes before it refuses
    QTest::newRow("100 B, room for half") << 100 << 50;
    QTest::newRow("100 B, no room") << 100 << 0;
    QTest::newRow("14.6 KB, room for half") << 14600 << 7300;
    QTest::newRow("18.7 KB, room for half") << 18700 << 9350;
    QTest::newRow("43 KB, room for 16 KiB") << 43000 << 16384;
    QTest::newRow("1 MiB, room for 64 KiB") << 1024 * 1024 << 64 * 1024;
}

void TestRuntime::writeFailingMidwayKeepsOldFile() {
    QFETCH(int, size);
    QFETCH(int, room);
    QTemporaryDir target;
    const QString path = target.filePath("avatar.png");
    const QByteArray old(1000, 'o');
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = rlim_t(room);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString reason;
    const bool written = WriteFileBytes(path, QByteArray(size, 'n'), &reason);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QVERIFY(!written);
    QCOMPARE(reason, FileErrorText(EFBIG)); // the system's reason, not a guess
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"avatar.png"});
}

void TestRuntime::runDirectoryHasNoTrailingSeparator() {
    SetRunDirectory(dir.path() + "/");
    QCOMPARE(RunDirectory(), QDir::cleanPath(dir.path()));
    SetRunDirectory("/");
    QCOMPARE(RunDirectory(), QString());
}

void TestRuntime::parallelWorkRunsEachIndexOnce() {
    std::vector<std::atomic<int>> runs(1000);
    RunInParallel(int(runs.size()), [&](int i) { ++runs[size_t(i)]; });
    for (const std::atomic<int> &count : runs)
        QCOMPARE(count.load(), 1);
}

// An exception may not end the program from a worker thread: it reaches the caller, and stops
// the calls not yet begun. Every helper throws at its first call; the caller's first call waits
// until they are all done (the limit only ends a test that would otherwise hang), after which
// the caller must begin no other. A pool of its own has helpers on one core too.
void TestRuntime::parallelFailureReachesTheCaller() {
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    QThread *caller = QThread::currentThread();
    int onTheCaller = 0;
    bool helpersDone = false;
    const auto failOnTheHelpers = [&](int) {
        if (QThread::currentThread() != caller)
            throw std::runtime_error("failed on a helper");
        if (++onTheCaller == 1)
            helpersDone = pool.waitForDone(60000);
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, RunInParallel(200, failOnTheHelpers, pool));
    QVERIFY(helpersDone);
    QCOMPARE(onTheCaller, 1);
}

namespace {
// A pool whose threads never start: Qt takes the work all the same and never runs it, as when
// the system refuses a thread. Never destroyed, since Qt would wait for those threads for ever.
QThreadPool &poolWithoutThreads() {
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setStackSize(1); // below any system's minimum: every start fails
        return p;
    }();
    return *pool;
}
} // namespace

void TestRuntime::parallelWorkWithoutThreadsRunsOnTheCaller() {
    std::vector<std::atomic<int>> runs(50);
    std::atomic<bool> elsewhere{false};
    RunInParallel(
        int(runs.size()),
        [&](int i) {
            elsewhere = elsewhere || QThread::currentThread() != thread();
            ++runs[size_t(i)];
        },
        poolWithoutThreads());
    QVERIFY(!elsewhere);
    for (const std::atomic<int> &count : runs)
        QCOMPARE(count.load(), 1);
}

// Who computes a pending value: a worker when one started it, else the taker; a worker that ran
// out of memory leaves it to the taker, where the failure would take the GUI thread's path.
void TestRuntime::pendingValue_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("byTheTaker");
    QTest::newRow("a worker finished it") << "worker" << false;
    QTest::newRow("no thread could start") << "no threads" << true;
    QTest::newRow("the worker ran out of memory") << "out of memory" << true;
}

void TestRuntime::pendingValue() {
    QFETCH(QString, situation);
    QFETCH(bool, byTheTaker);
    QThread *taker = QThread::currentThread();
    QSemaphore workerRan;
    std::atomic<int> runs{0};
    std::atomic<QThread *> ranOn{nullptr};
    const auto work = [&] {
        ++runs;
        ranOn = QThread::currentThread();
        if (QThread::currentThread() != taker) {
            workerRan.release();
            if (situation == "out of memory")
                throw std::bad_alloc();
        }
        return 42;
    };
    Pending<int> value =
        situation == "no threads" ? Pending<int>(work, poolWithoutThreads()) : Pending<int>(work);
    if (!byTheTaker || situation == "out of memory")
        QVERIFY(workerRan.tryAcquire(1, 60000));
    QCOMPARE(value.take(), 42);
    QCOMPARE(ranOn.load() == taker, byTheTaker);
    QCOMPARE(runs.load(), situation == "out of memory" ? 2 : 1);
    QVERIFY(value.isNull());
    QCOMPARE(value.take(), 0); // taken once
}

// Work queued behind a busy pool and dropped before it starts is never done.
void TestRuntime::pendingWorkNobodyTakesIsSkipped() {
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    QSemaphore release;
    pool.start([&] { release.acquire(); });
    std::atomic<int> runs{0};
    {
        Pending<int> dropped([&] { return ++runs; }, pool);
    }
    release.release();
    QVERIFY(pool.waitForDone(60000));
    QCOMPARE(runs.load(), 0);
}

void TestRuntime::noPlatformMessage_data() {
    QTest::addColumn<QStringList>("environment"); // NAME=value; the other two are unset
    QTest::addColumn<QStringList>("plugins");     // the files of the platform plugin folder
    QTest::addColumn<QString>("message");
    const QString tail = QStringLiteral("; --render and --batch need no display\n");
    const QString noWayland =
        QStringLiteral(": Qt's Wayland platform is not installed (package qt6-wayland)");
    const QStringList installed{"libqxcb.so", "libqwayland-generic.so", "libqwayland-egl.so"};
    const QStringList xOnly{"libqxcb.so", "libqoffscreen.so"};
    QTest::newRow("Wayland without its platform")
        << QStringList{"WAYLAND_DISPLAY=wayland-0"} << xOnly
        << "chanyingfang: cannot open a window on WAYLAND_DISPLAY=wayland-0" + noWayland + tail;
    QTest::newRow("Wayland with its platform, not reached")
        << QStringList{"WAYLAND_DISPLAY=wayland-9"} << installed
        << "chanyingfang: cannot open a window on WAYLAND_DISPLAY=wayland-9" + tail;
    QTest::newRow("X and Wayland without its platform")
        << QStringList{"DISPLAY=:3", "WAYLAND_DISPLAY=wayland-0"} << xOnly
        << "chanyingfang: cannot open a window on DISPLAY=:3 WAYLAND_DISPLAY=wayland-0" +
               noWayland + tail;
    QTest::newRow("X not reached") << QStringList{"DISPLAY=:3"} << xOnly
                                   << "chanyingfang: cannot open a window on DISPLAY=:3" + tail;
    QTest::newRow("a platform that is not there")
        << QStringList{"QT_QPA_PLATFORM=vnc"} << installed
        << "chanyingfang: cannot open a window on QT_QPA_PLATFORM=vnc" + tail;
    QTest::newRow("nothing named") << QStringList{} << QStringList{}
                                   << "chanyingfang: cannot open a window on this system" + tail;
}

// What the program says in place of Qt's abort when no platform starts; the whole path, from a
// process of its own, is tst_wayland's.
void TestRuntime::noPlatformMessage() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, plugins);
    QFETCH(QString, message);
    QTemporaryDir folder;
    for (const QString &plugin : plugins)
        QVERIFY(WriteFileBytes(folder.filePath(plugin), "ELF"));
    const char *names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    QList<QByteArray> before;
    for (const char *name : names) {
        before << qgetenv(name);
        qunsetenv(name);
    }
    for (const QString &setting : environment)
        qputenv(qPrintable(setting.section(u'=', 0, 0)), setting.section(u'=', 1).toUtf8());
    const QString said = NoPlatformMessage(folder.path());
    for (int i = 0; i < 3; ++i) {
        if (before[i].isNull())
            qunsetenv(names[i]);
        else
            qputenv(names[i], before[i]);
    }
    QCOMPARE(said, message);
}

QTEST_GUILESS_MAIN(TestRuntime)
#include "tst_runtime.moc"
