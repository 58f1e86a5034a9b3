#include "support/ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <vector>

#include "platform/AppError.h"

namespace orv::test {

namespace {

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

// The user and group "nobody" have these numbers wherever they exist.
constexpr uid_t kNobody = 65534;

const char* dropRoot() {
    if (::geteuid() != 0) return nullptr;
    constexpr uid_t nobody = kNobody;
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
        return "the user nobody cannot be taken on";
    return nullptr;
}

QByteArray dropRootSetUp() {
    const char* problem = dropRoot();
    return problem ? QByteArray(problem) : QByteArray();
}

unsigned anotherUserId() { return ::geteuid() == 0 ? kNobody : ::geteuid(); }

AsAnotherUser::AsAnotherUser() {
    if (::geteuid() != 0) return;
    group_ = ::getegid();
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(size_t(n > 0 ? n : 0));
    if (n > 0 && ::getgroups(n, groups.data()) != n) groups.clear();
    for (const gid_t g : groups) groups_ << g;
    // The groups and the group first, while the process may still change them.
    ok_ = ::setgroups(0, nullptr) == 0 && ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    switched_ = true;
}

AsAnotherUser::~AsAnotherUser() {
    if (!switched_) return;
    std::vector<gid_t> groups(groups_.begin(), groups_.end());
    if (::seteuid(0) != 0 || ::setegid(gid_t(group_)) != 0 || ::setgroups(groups.size(), groups.data()) != 0)
        std::abort();  // a test that cannot be root again would go on as the wrong user
}

std::optional<QStringList> runInChild(const std::function<QByteArray()>& setUp,
                                      const std::function<QStringList()>& work, QString* why) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        *why = QStringLiteral("no pipe");
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        const QByteArray problem = setUp();
        if (!problem.isEmpty()) {
            writeAll(pipeFds[1], "!" + problem);
            ::_exit(0);
        }
        QStringList lines;
        try {
            lines = work();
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
        *why = QString::fromUtf8(out.mid(1));
        return std::nullopt;
    }
    if (!out.startsWith('=')) {
        *why = QStringLiteral("the child ended without an answer (status %1)").arg(status);
        return QStringList{*why};
    }
    return QString::fromUtf8(out.mid(1)).split(u'\n');
}

}  // namespace orv::test
