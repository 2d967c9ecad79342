/*
 * Runs another program as a child process and gathers its exit state and both output streams into
 * one value. The call blocks until the child has ended or been killed. RunWatched adds two
 * variables to its own copy of the launch and hands it on.
 */
#include "support/programrun.h"

#include <QProcess>

namespace support {

ProgramRun RunProgram(const QString &program, const QStringList &arguments, const Launch &launch) {
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString &name : launch.unset)
        variables.remove(name);
    for (const auto &[name, value] : launch.environment)
        variables.insert(name, value);
    process.setProcessEnvironment(variables);
    if (!launch.folder.isEmpty())
        process.setWorkingDirectory(launch.folder);
    if (launch.inChild)
        process.setChildProcessModifier(launch.inChild);
    process.start(program, arguments);
    ProgramRun run;
    run.finished = process.waitForFinished(launch.timeLimitMs);
    if (!run.finished) {
        process.kill();
        // Waits for the kill to take effect, so that the exit status and the output below are read
        // from an ended process.
        process.waitForFinished();
    }
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.exitCode = process.exitCode();
    run.outputBytes = process.readAllStandardOutput();
    run.output = QString::fromUtf8(run.outputBytes);
    run.log = QString::fromUtf8(process.readAllStandardError());
    return run;
}

ProgramRun RunWatched(const QString &program, const QStringList &arguments, Launch launch) {
    // Appended last, so these values replace any the caller gave under the same names.
    launch.environment << QPair(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"))
                       << QPair(QStringLiteral("QT_LOGGING_RULES"),
                                QStringLiteral("chanyingfang.lifecycle.info=true"));
    return RunProgram(program, arguments, launch);
}

} // namespace support
