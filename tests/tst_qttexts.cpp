/*
 * Opens a real message box and a real file dialog, and makes a real write fail, to read the
 * Chinese text that Qt supplies in each case. main starts the runtime once around all the tests,
 * so they share one application and the translation loaded for it. The tests that need Qt's
 * translation file ask installed() first and fail with the package's name when it is absent. The
 * last test calls the loader itself, on an empty folder.
 */
#include "desktop/application.h"
#include "runtime/files.h"
#include "runtime/runtime.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Qt's own dialog texts after the runtime has started, on the real dialogs the program shows.
class TestQtTexts : public QObject {
    Q_OBJECT

private slots:
    void messageBoxButtons_data();
    void messageBoxButtons();
    void fileDialogLabels_data();
    void fileDialogLabels();
    void saveFailureReason();
    void missingFileIsSkippedQuietly();

private:
    static bool installed();
};

// Without Debian's qt6-translations-l10n there is nothing to load.
bool TestQtTexts::installed() {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_zh_CN.qm");
}

void TestQtTexts::messageBoxButtons_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("OK") << int(QMessageBox::Ok) << "确定";
    QTest::newRow("Yes") << int(QMessageBox::Yes) << "是(&Y)";
    QTest::newRow("No") << int(QMessageBox::No) << "否(&N)";
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << "取消";
}

void TestQtTexts::messageBoxButtons() {
    QVERIFY2(installed(), "qtbase_zh_CN.qm is not installed (qt6-translations-l10n)");
    QFETCH(int, button);
    QFETCH(QString, text);
    QMessageBox box(QMessageBox::NoIcon, "信息：", "已保存", QMessageBox::StandardButton(button));
    QCOMPARE(box.button(QMessageBox::StandardButton(button))->text(), text);
}

void TestQtTexts::fileDialogLabels_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("file name") << "fileNameLabel"
                               << "文件名称(&N)：";
    QTest::newRow("file type") << "fileTypeLabel"
                               << "文件类型：";
    QTest::newRow("look in") << "lookInLabel"
                             << "查找范围：";
}

void TestQtTexts::fileDialogLabels() {
    QVERIFY2(installed(), "qtbase_zh_CN.qm is not installed (qt6-translations-l10n)");
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFileDialog dialog;
    // A native dialog would have no QLabel children to find, so Qt's own widget dialog is forced.
    // The labels are looked up by their object names.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto *shown = dialog.findChild<QLabel *>(label);
    QVERIFY(shown);
    QCOMPARE(shown->text(), text);
}

// The reason a failed save gives, in the program's language where Qt has the text.
void TestQtTexts::saveFailureReason() {
    QVERIFY2(installed(), "qtbase_zh_CN.qm is not installed (qt6-translations-l10n)");
    QTemporaryDir folder;
    const QString path = folder.filePath("avatar.png");
    QVERIFY(WriteFileBytes(path, "old"));
    // Read-only from here, so the second write is refused; its reason comes back through the
    // optional last argument.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    QString reason;
    QVERIFY(!WriteFileBytes(path, "new", &reason));
    QCOMPARE(reason, QStringLiteral("权限被拒绝"));
}

void TestQtTexts::missingFileIsSkippedQuietly() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    // Turns any warning from here on into a failure, so a loader that returned false but
    // complained would not pass.
    QTest::failOnWarning(QRegularExpression(".*"));
    QTranslator translator;
    QVERIFY(!LoadQtChineseTexts(translator, empty.path()));
    QVERIFY(translator.isEmpty());
}

int main(int argc, char **argv) {
    // The runtime must outlive qExec, since the dialogs in the tests need the application it was
    // given.
    Runtime runtime(MakeApplication(argc, argv));
    TestQtTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qttexts.moc"
