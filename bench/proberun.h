#pragma once

// Runs a start-up probe (a program that prints "painted <peak KiB>" at its first painted frame
// and ends, firstpaint.h) as a fresh process: the time to that line and the peak memory.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>

struct ProbeRun {
    double ms = 0;
    long peakKiB = 0;
};

inline ProbeRun RunProbe(const QString &program, int timeoutMs = 10000) {
    QProcess process;
    process.setProgram(program);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start();
    ProbeRun run;
    while (process.waitForReadyRead(timeoutMs)) {
        const QByteArray line = process.readAll();
        if (line.startsWith("painted")) {
            run.ms = double(timer.nsecsElapsed()) / 1e6;
            run.peakKiB = line.mid(8).trimmed().toLong();
            break;
        }
    }
    process.waitForFinished(timeoutMs);
    return run;
}
