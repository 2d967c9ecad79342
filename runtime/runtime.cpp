#include "runtime/runtime.h"

#include "runtime/exitroutine.h"
#include "runtime/fatal.h"
#include "runtime/rundirectory.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

bool LoadQtChineseTexts(QTranslator &translator, const QString &directory) {
    // The name is fixed rather than taken from the user's locale: every text of the program is
    // Chinese, and the file dialog and message boxes should match it. The file is mapped, not
    // read, so this costs little at start-up.
    return translator.load(QStringLiteral("qtbase_zh_CN"), directory);
}

Runtime::Runtime(std::unique_ptr<QGuiApplication> made, QtTexts texts) : app(std::move(made)) {
    InstallOutOfMemoryHandler();
    // Where QSettings keeps what the program remembers between runs:
    // ~/.config/chanyingfang/chanyingfang.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("chanyingfang"));
    QCoreApplication::setApplicationName(QStringLiteral("chanyingfang"));
    SetRunDirectory(QCoreApplication::applicationDirPath());
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    if (texts == QtTexts::Chinese &&
        LoadQtChineseTexts(qtTexts, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app->installTranslator(&qtTexts);
    // Dates and sizes in the file dialog read as the rest of the program does.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    // The loop ends when the last window of the program has gone.
    app->setQuitOnLastWindowClosed(true);
}

Runtime::~Runtime() = default;

int Runtime::exec() {
    app->exec();
    return finish();
}

int Runtime::finish() {
    RunExitRoutine();
    return 0;
}
