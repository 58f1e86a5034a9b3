/*
 * Gives a test a tiny tmpfs it can fill up. The parent makes a temporary folder and passes two
 * steps to runInChild: one mounts the disk over that folder, the other hands the test's work a
 * SmallDisk naming the same path. The mount has to come first, or the work would write to the
 * ordinary folder beneath.
 */
#include "support/SmallDisk.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "support/ChildProcess.h"

namespace orv::test {

namespace {

bool writeProcFile(const char* path, const QByteArray& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A short write counts as failure too, since the kernel takes an id map in a single write.
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// In the child: a mount namespace of its own, then the small disk over
// `folder`. Returns why it failed, or "".
QByteArray mountSmallDisk(const QByteArray& folder, qint64 bytes) {
    // Both ids are read before unshare: in a new user namespace without a map they would read as
    // the overflow id.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0) return QByteArray("unshare: ") + std::strerror(errno);
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return QByteArray("unshare: ") + std::strerror(errno);
        // Without privileges, the kernel accepts a gid_map only once setgroups is denied, so this
        // comes before the maps.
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

}  // namespace

void SmallDisk::fill(qint64 leave) const {
    const QByteArray name = QFile::encodeName(folder_ + QStringLiteral("/filler"));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    // A partly taken block still returns more than 0, so the loop ends only when not one byte was
    // accepted.
    const char block[4096] = {};
    // Large blocks first, then single bytes for what is left of the last page.
    while (::write(fd, block, sizeof block) > 0) {
    }
    while (::write(fd, block, 1) > 0) {
    }
    if (leave > 0) {
        const off_t size = ::lseek(fd, 0, SEEK_END);
        // With a filler of 8192 bytes, a `leave` of 100 cuts it to 8092; a `leave` of 8192 or more
        // empties it.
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
    const QByteArray folder = QFile::encodeName(dir.path());
    const auto lines = runInChild([&] { return mountSmallDisk(folder, bytes); },
                                  [&] { return work(SmallDisk(dir.path())); }, why);
    // Only a reason that was given is wrapped; an empty one stays empty.
    if (!lines && !why->isEmpty())
        *why = QStringLiteral("a small disk cannot be mounted here (%1)").arg(*why);
    return lines;
}

}  // namespace orv::test
