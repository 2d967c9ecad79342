// Where the open and save dialogs of the real main window start: the folder last used there,
// remembered between runs, else the user's pictures folder, else home, never the program's own
// folder. Home, the desktop's folder names and the settings all live in a temporary folder.

#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "runtime/files.h"
#include "runtime/rundirectory.h"
#include "support/imagebytes.h"
#include "support/modalanswerer.h"
#include "support/picturefixtures.h"
#include "ui/mainwindow.h"

#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using support::ModalAnswerer;

class TestDialogFolders : public QObject {
    Q_OBJECT

private:
    QTemporaryDir sandbox;
    QPointer<MainWindow> window;
    QStringList problems;

    QString home() const { return sandbox.filePath(QStringLiteral("home")); }
    QString pictures() const { return home() + QStringLiteral("/Pictures"); }
    QString at(const QString &name) const { return sandbox.filePath(name); }

    void openWindow() {
        window = BuildMainWindow();
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // A later run: a new window over what the earlier one left in the settings.
    void restart() {
        delete window;
        openWindow();
    }

    void press(const char *button, QList<ModalAnswerer::Step> steps) {
        ModalAnswerer answerer(std::move(steps));
        QTest::mouseClick(window->findChild<QWidget *>(QString::fromUtf8(button)), Qt::LeftButton);
        problems += answerer.problems();
    }

    // The folder the button's dialog opens in; the dialog is cancelled.
    QString startFolder(const char *button) {
        QString folder;
        press(button, {support::AnswerFileDialog([&folder](QFileDialog *dialog) {
                  folder = dialog->directory().absolutePath();
                  dialog->reject();
              })});
        return folder;
    }

    // The save dialog first: a file dialog opened earlier in the process would otherwise lend
    // it its folder.
    void checkStartFolders(const QString &photos, const QString &avatars) {
        QCOMPARE(startFolder("按钮EX4"), avatars);
        QCOMPARE(startFolder("按钮EX1"), photos);
    }

    void makeFolder(const QString &path) { QVERIFY(QDir().mkpath(path)); }

    void writePhoto(const QString &path, const QByteArray &bytes) {
        makeFolder(QFileInfo(path).absolutePath());
        QVERIFY(WriteFileBytes(path, bytes));
    }

    QByteArray goodPhoto() const {
        return support::ImageBytes(fixtures::TwoColours(QSize(8, 8), Qt::red, Qt::blue), "png");
    }

    void choosePhoto(const QString &path) { press("按钮EX1", {support::ConfirmName(path)}); }

private slots:
    void initTestCase() {
        QVERIFY(sandbox.isValid());
        qputenv("HOME", QFile::encodeName(home()));
        // The desktop's names for the user's folders (user-dirs.dirs) are read from here.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(at(QStringLiteral("config"))));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           at(QStringLiteral("settings")));
        SetRunDirectory(at(QStringLiteral("program")));
        InitPictureStore();
    }

    void cleanupTestCase() { ReleasePictureStore(); }

    void init() {
        for (const QString &folder : {home(), at(QStringLiteral("config"))})
            QDir(folder).removeRecursively();
        makeFolder(home());
        makeFolder(RunDirectory());
        QSettings().clear();
        problems.clear();
        openWindow();
    }

    void cleanup() {
        delete window;
        QCOMPARE(problems, QStringList());
    }

    // Before anything was remembered.
    void firstTime_data() {
        QTest::addColumn<QString>("picturesName"); // in home; empty: there is none
        QTest::addColumn<bool>("namedByTheDesktop");
        QTest::newRow("Pictures in home") << QStringLiteral("Pictures") << false;
        QTest::newRow("no pictures folder: home") << QString() << false;
        QTest::newRow("the desktop's own name for it") << QStringLiteral("图片") << true;
    }

    void firstTime() {
        QFETCH(QString, picturesName);
        QFETCH(bool, namedByTheDesktop);
        QString expected = home();
        if (!picturesName.isEmpty()) {
            expected = home() + u'/' + picturesName;
            makeFolder(expected);
        }
        if (namedByTheDesktop) {
            makeFolder(at(QStringLiteral("config")));
            QVERIFY(WriteFileBytes(at(QStringLiteral("config/user-dirs.dirs")),
                                   QByteArray("XDG_PICTURES_DIR=\"$HOME/") + picturesName.toUtf8() +
                                       "\"\n"));
        }
        checkStartFolders(expected, expected);
        QVERIFY(expected != RunDirectory());
    }

    // A photo chosen in one folder and an avatar saved in another: each dialog starts where it
    // was last used, in this run and the next.
    void rememberedAcrossRuns() {
        makeFolder(pictures());
        const QString photo = at(QStringLiteral("photos/me.png"));
        writePhoto(photo, goodPhoto());
        makeFolder(at(QStringLiteral("avatars")));
        choosePhoto(photo);
        press("按钮EX4", {support::ConfirmName(at(QStringLiteral("avatars/me"))),
                          support::PressButton(QMessageBox::Ok)});
        QVERIFY(QFileInfo(at(QStringLiteral("avatars/me.png"))).isFile());

        // On disk, where the next run reads it.
        const QSettings stored(QSettings().fileName(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("dialogs/avatarFolder")).toString(),
                 at(QStringLiteral("avatars")));
        restart();
        checkStartFolders(at(QStringLiteral("photos")), at(QStringLiteral("avatars")));
        // Gone meanwhile: the first-time folder again.
        QVERIFY(QDir(at(QStringLiteral("avatars"))).removeRecursively());
        restart();
        checkStartFolders(at(QStringLiteral("photos")), pictures());
    }

    // A folder is remembered once a photo there showed or an avatar there was written: one
    // where that failed would greet every later run.
    void notRememberedWhenItFailed() {
        makeFolder(pictures());
        const QString broken = at(QStringLiteral("photos/broken.png"));
        writePhoto(broken, QByteArray("no picture"));
        choosePhoto(broken);
        makeFolder(at(QStringLiteral("avatars/me.png"))); // a folder holds the file's name
        QList<ModalAnswerer::Step> steps = {support::ConfirmName(at(QStringLiteral("avatars/me"))),
                                            support::PressButton(QMessageBox::Ok)};
        press("按钮EX4", steps);
        restart();
        checkStartFolders(pictures(), pictures());
    }
};

QTEST_MAIN(TestDialogFolders)
#include "tst_dialogfolders.moc"
