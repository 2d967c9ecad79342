#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace support {

// How a program run by RunProgram ended, and what it wrote.
struct ProgramRun {
    bool finished = false; // started and ended within the time limit; else it was killed
    bool crashed = false;
    int exitCode = -1;
    QString output;         // standard output
    QByteArray outputBytes; // the same as written, for a program that writes a picture there
    QString log;            // standard error

    bool succeeded() const { return finished && !crashed && exitCode == 0; }
};

struct Launch {
    QList<QPair<QString, QString>> environment; // set on top of this process's environment
    QStringList unset; // taken out of this process's environment before the above is set
    QString folder;    // the working folder; empty: this process's
    std::function<void()> inChild; // runs in the child before the program starts (setrlimit)
    int timeLimitMs = 60000;
};

// Runs the program to its end, or kills it at the time limit.
ProgramRun RunProgram(const QString &program, const QStringList &arguments,
                      const Launch &launch = {});

// A whole run of the program watched from outside: on the offscreen platform, with its lifecycle
// log on standard error.
ProgramRun RunWatched(const QString &program, const QStringList &arguments, Launch launch = {});

} // namespace support
