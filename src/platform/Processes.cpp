/*
 * Ends this copy through Qt's event loop, and finds the other copies by walking /proc for
 * processes of the same user that run the same executable file.
 */
#include "platform/Processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

void SystemProcessControl::terminateOtherCopies() {
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    // Without a path of its own to compare, this must stop: a process whose exe link cannot be
    // resolved also gives an empty path and would match.
    if (self.isEmpty()) return;
    const pid_t me = getpid();
    const uid_t uid = getuid();
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& p : pids) {
        bool ok = false;
        const int pid = p.toInt(&ok);
        if (!ok || pid == me) continue;
        struct stat st {};
        if (stat(QStringLiteral("/proc/%1").arg(pid).toLocal8Bit().constData(), &st) != 0 || st.st_uid != uid) continue;
        const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath();
        if (exe == self) kill(pid, SIGTERM);
    }
}

void SystemProcessControl::quit() { QCoreApplication::quit(); }

}  // namespace orv
