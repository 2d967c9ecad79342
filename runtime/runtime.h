#pragma once

#include <QTranslator>

#include <memory>

class QApplication;

// The runtime's start-up and shut-down around the program: the toolkit, the program's directory
// as working directory, the fatal path for failed allocations (in event handlers too), Qt's own
// dialog texts in Simplified Chinese. exec() runs the message loop and then the exit routine,
// while the toolkit is still up.
class Runtime {
public:
    Runtime(int &argc, char **argv);
    Runtime(const Runtime &) = delete;
    Runtime &operator=(const Runtime &) = delete;
    ~Runtime();

    int exec();
    // Qt's own texts back in English, for a run that shows no dialog and writes its messages,
    // in English, to a terminal: the system's reasons for a failure then read as the rest.
    void dropQtChineseTexts();
    // Ends the program without a loop: runs the exit routine.
    int finish();

private:
    std::unique_ptr<QApplication> app; // held by pointer: the header needs no widgets
    QTranslator qtTexts;               // after app: removed from it before it goes
};

// Loads Qt's own Simplified Chinese texts (qtbase_zh_CN.qm) from directory into translator;
// false, quietly, when the file is missing or unreadable.
bool LoadQtChineseTexts(QTranslator &translator, const QString &directory);
