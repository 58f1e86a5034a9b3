#include "support/SmallDisk.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

#include "platform/AppError.h"

namespace orv::test {

namespace {

bool writeProcFile(const char* path, const QByteArray& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// In the child: a mount namespace of its own, then the small disk over
// `folder`. Returns why it failed, or "".
QByteArray mountSmallDisk(const QByteArray& folder, qint64 bytes) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0) return QByteArray("unshare: ") + std::strerror(errno);
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return QByteArray("unshare: ") + std::strerror(errno);
        writeProcFile("/proc/self/setgroups", "deny");
        if (!writeProcFile("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") ||
            !writeProcFile("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
            return "the user namespace cannot map this user";
    }
    // Nothing mounted here may reach the machine's own mount table.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QByteArray("private mounts: ") + std::strerror(errno);
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
    if (::mount("smalldisk", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
        return QByteArray("mount tmpfs: ") + std::strerror(errno);
    return {};
}

void writeAll(int fd, const QByteArray& data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += n;
    }
}

}  // namespace

void SmallDisk::fill(qint64 leave) const {
    const QByteArray name = QFile::encodeName(folder_ + QStringLiteral("/filler"));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const char block[4096] = {};
    // Large blocks first, then single bytes for what is left of the last page.
    while (::write(fd, block, sizeof block) > 0) {
    }
    while (::write(fd, block, 1) > 0) {
    }
    if (leave > 0) {
        const off_t size = ::lseek(fd, 0, SEEK_END);
        if (::ftruncate(fd, size > leave ? size - leave : 0) != 0) {
        }
    }
    ::close(fd);
}

std::optional<QStringList> SmallDisk::run(qint64 bytes, const std::function<QStringList(const SmallDisk&)>& work,
                                          QString* why) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        *why = QStringLiteral("no temporary folder");
        return std::nullopt;
    }
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        *why = QStringLiteral("no pipe");
        return std::nullopt;
    }
    const QByteArray folder = QFile::encodeName(dir.path());
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        const QByteArray problem = mountSmallDisk(folder, bytes);
        if (!problem.isEmpty()) {
            writeAll(pipeFds[1], "!" + problem);
            ::_exit(0);
        }
        QStringList lines;
        try {
            lines = work(SmallDisk(dir.path()));
        } catch (const AppError& e) {
            lines << QStringLiteral("AppError %1: %2").arg(e.number()).arg(e.description());
        } catch (const std::exception& e) {
            lines << QStringLiteral("exception: %1").arg(QString::fromLocal8Bit(e.what()));
        }
        writeAll(pipeFds[1], "=" + lines.join(u'\n').toUtf8());
        // The child leaves without the parent's exit handlers.
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    if (child < 0) {
        ::close(pipeFds[0]);
        *why = QStringLiteral("fork failed");
        return std::nullopt;
    }
    QByteArray out;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        out.append(buf, n);
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (out.startsWith('!')) {
        *why = QStringLiteral("a small disk cannot be mounted here (%1)").arg(QString::fromUtf8(out.mid(1)));
        return std::nullopt;
    }
    if (!out.startsWith('=')) {
        *why = QStringLiteral("the child ended without an answer (status %1)").arg(status);
        return QStringList{*why};
    }
    return QString::fromUtf8(out.mid(1)).split(u'\n');
}

}  // namespace orv::test
