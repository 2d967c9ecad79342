#pragma once

#include <QGuiApplication>
#include <QTranslator>

#include <memory>

// The runtime's start-up and shut-down around the program: the toolkit's application object
// (made for the program's kind: MakeGuiApplication, or MakeApplication of desktop/ for the
// windows), the program's directory as working directory, the fatal path for failed allocations
// (in event handlers too), Qt's own dialog texts in Simplified Chinese where asked for. exec()
// runs the message loop and then the exit routine, while the toolkit is still up.
class Runtime {
public:
    enum class QtTexts { Chinese, English };
    explicit Runtime(std::unique_ptr<QGuiApplication> app, QtTexts texts = QtTexts::Chinese);
    Runtime(const Runtime &) = delete;
    Runtime &operator=(const Runtime &) = delete;
    ~Runtime();

    int exec();
    // Ends the program without a loop: runs the exit routine.
    int finish();

private:
    std::unique_ptr<QGuiApplication> app;
    QTranslator qtTexts; // after app: removed from it before it goes
};

// Loads Qt's own Simplified Chinese texts (qtbase_zh_CN.qm) from directory into translator;
// false, quietly, when the file is missing or unreadable.
bool LoadQtChineseTexts(QTranslator &translator, const QString &directory);
