/*
 * Takes over Qt's message handler while a guard object lives: ordinary messages are queued, and a
 * fatal one ends the process with a single line on standard error. The guard's destructor puts the
 * former handler back and replays the queue in order of arrival. The queue, its lock and the
 * former handler are shared at file level, so guards must not overlap.
 */
#include "runtime/platformstart.h"

#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QMutex>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {
// Owns copies, since the context's pointers need not outlive the handler call; a null pointer
// stays a null array and is replayed as null.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QMutex heldLock;
QtMessageHandler handedOn = nullptr;
QList<HeldMessage> held;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type == QtFatalMsg) {
        // Qt aborts when this returns: no platform could start.
        std::fputs(qUtf8Printable(NoPlatformMessage(PlatformPluginFolder())), stderr);
        // _Exit need not flush streams and runs no exit handlers, so the line is pushed out first.
        std::fflush(stderr);
        std::_Exit(1);
    }
    const QMutexLocker lock(&heldLock);
    held.append({type, context.file, context.function, context.category, context.line, text});
}
} // namespace

PlatformStartGuard::PlatformStartGuard() {
    handedOn = qInstallMessageHandler(holdMessage);
}

PlatformStartGuard::~PlatformStartGuard() {
    // Restored before the replay, or the messages would be queued again.
    qInstallMessageHandler(handedOn);
    QList<HeldMessage> messages;
    {
        // Emptied under the lock but replayed outside it, so the handler never runs with the lock
        // held.
        const QMutexLocker lock(&heldLock);
        messages.swap(held);
    }
    for (const HeldMessage &m : messages) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
}

QString NoPlatformMessage(const QString &pluginFolder) {
    QStringList displays;
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            displays << QStringLiteral("%1=%2").arg(QLatin1String(name),
                                                    qEnvironmentVariable(name));
    }
    QString line =
        QStringLiteral("chanyingfang: cannot open a window on %1")
            .arg(displays.isEmpty() ? QStringLiteral("this system") : displays.join(u' '));
    // A missing folder lists nothing and so counts as having no Wayland platform.
    const bool waylandPlatform =
        !QDir(pluginFolder).entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !waylandPlatform)
        line += QStringLiteral(": Qt's Wayland platform is not installed (package qt6-wayland)");
    return line + QStringLiteral("; --render and --batch need no display\n");
}

QString PlatformPluginFolder() {
    return QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
}
