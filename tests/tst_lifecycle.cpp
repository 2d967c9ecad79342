// Whole runs of the program in a subprocess: how each way out ends the process, and that the
// exit routine runs exactly once, after the catalogue filled the store.
#include <QProcess>
#include <QTest>

class TestLifecycle : public QObject {
    Q_OBJECT

private slots:
    void waysOut_data();
    void waysOut();
};

void TestLifecycle::waysOut_data() {
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("main window closed") << "close-main" << 0;
    QTest::newRow("Esc in an edit box") << "esc-main" << 0;
    QTest::newRow("main closed, then about") << "about-then-main" << 0;
    QTest::newRow("fatal error") << "fatal" << 255;
}

void TestLifecycle::waysOut() {
    QFETCH(QString, scenario);
    QFETCH(int, exitCode);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_LOGGING_RULES", "chanyingfang.lifecycle.info=true");
    program.setProcessEnvironment(env);
    program.start(LIFECYCLE_DRIVER, {scenario});
    QVERIFY2(program.waitForFinished(30000), "the program did not end");
    const QString log = QString::fromUtf8(program.readAllStandardError());

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    // The default catalogue stored its 12 elements before the routine released them.
    QCOMPARE(log.count("releasing the picture store: 12 byte sets"), 1);
    if (scenario == "fatal") {
        // The report comes first, then the routine.
        QVERIFY(log.indexOf("accepting the fatal error box") < log.indexOf("releasing"));
    }
}

QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
