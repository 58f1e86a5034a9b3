/*
 * Runs test work in forked copies of the test process and brings the result back as text over a
 * pipe or a socket pair. An answer starts with a marker byte: "=" before the lines, joined by
 * newlines, or "!" before the reason the set-up failed. runInChild reads one answer until the pipe
 * closes, while StayingChild puts a length before each answer, because its socket stays open
 * between steps. dropRoot changes the identity of a whole process for good; AsAnotherUser changes
 * the effective ids and the groups, and can go back to root.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <vector>

#include "platform/AppError.h"

namespace orv::test {

namespace {

// Loops because one write may take only part of the data. An error other than an interrupted call
// ends it silently, so the reader notices only a short or absent answer.
void writeAll(int fd, const QByteArray& data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += n;
    }
}

// In the child: the lines of `work`, or the text of the error it threw.
QStringList linesOf(const std::function<QStringList()>& work) {
    // An exception cannot cross to the parent process, so its text travels as an ordinary line of
    // the answer.
    try {
        return work();
    } catch (const AppError& e) {
        return {QStringLiteral("AppError %1: %2").arg(e.number()).arg(e.description())};
    } catch (const std::exception& e) {
        return {QStringLiteral("exception: %1").arg(QString::fromLocal8Bit(e.what()))};
    }
}

// One answer of a staying child: its length, then its bytes.
void writeFrame(int fd, const QByteArray& data) {
    // The length goes out in the machine's own byte order, which is enough because both ends are
    // the same program.
    const quint32 size = quint32(data.size());
    writeAll(fd, QByteArray(reinterpret_cast<const char*>(&size), sizeof size) + data);
}

// Reads exactly `n` bytes before `deadline`; false when the other end
// closed or the time ran out.
bool readExactly(int fd, char* to, size_t n, std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    while (n > 0) {
        // The time left is worked out anew on each turn, so an answer that trickles in cannot
        // stretch the wait past the one deadline.
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        const int ready = left > 0 ? ::poll(&p, 1, int(left)) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t got = ::read(fd, to, n);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        to += got;
        n -= size_t(got);
    }
    return true;
}

}  // namespace

// The user and group "nobody" have these numbers wherever they exist.
constexpr uid_t kNobody = 65534;

const char* dropRoot() {
    if (::geteuid() != 0) return nullptr;
    constexpr uid_t nobody = kNobody;
    // The user id goes last: once it is given up, the process may no longer change its groups.
    // setuid called as root replaces the real, effective and saved ids, so there is no way back.
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
        return "the user nobody cannot be taken on";
    return nullptr;
}

QByteArray dropRootSetUp() {
    const char* problem = dropRoot();
    // An empty result is what runInChild and StayingChild take as a set-up that worked.
    return problem ? QByteArray(problem) : QByteArray();
}

unsigned anotherUserId() { return ::geteuid() == 0 ? kNobody : ::geteuid(); }

AsAnotherUser::AsAnotherUser() {
    // For a user other than root nothing is changed, so ok() stays true and the destructor has
    // nothing to undo.
    if (::geteuid() != 0) return;
    group_ = ::getegid();
    // With a size of 0 getgroups only counts the groups; the second call fills the list.
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(size_t(n > 0 ? n : 0));
    if (n > 0 && ::getgroups(n, groups.data()) != n) groups.clear();
    for (const gid_t g : groups) groups_ << g;
    // The groups and the group first, while the process may still change them.
    ok_ = ::setgroups(0, nullptr) == 0 && ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    // Set even when one of the calls failed, because an earlier one may have taken effect and must
    // be undone.
    switched_ = true;
}

AsAnotherUser::~AsAnotherUser() {
    if (!switched_) return;
    std::vector<gid_t> groups(groups_.begin(), groups_.end());
    // The steps of the constructor in reverse: root comes back first, because only then may the
    // group and the group list be set. This works because seteuid left the saved user id alone.
    if (::seteuid(0) != 0 || ::setegid(gid_t(group_)) != 0 || ::setgroups(groups.size(), groups.data()) != 0)
        std::abort();  // a test that cannot be root again would go on as the wrong user
}

std::optional<QStringList> runInChild(const std::function<QByteArray()>& setUp,
                                      const std::function<QStringList()>& work, QString* why) {
    int pipeFds[2];
    // O_CLOEXEC keeps the pipe out of programs the work may start. A copy left open in one of them
    // would keep the parent waiting for the end of the data.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        *why = QStringLiteral("no pipe");
        return std::nullopt;
    }
    // The child gets a copy of the test's memory, so `setUp` and `work` can use what they
    // captured, but what they change there never reaches the parent. Only the bytes written to the
    // pipe do.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        const QByteArray problem = setUp();
        if (!problem.isEmpty()) {
            writeAll(pipeFds[1], "!" + problem);
            ::_exit(0);
        }
        writeAll(pipeFds[1], "=" + linesOf(work).join(u'\n').toUtf8());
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
    // The end of the data comes once every write end is closed, which is why the parent closed its
    // own above. Reading before waitpid matters too: a child with more to say than the pipe holds
    // would block, and the parent would wait for it forever.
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
    // No marker means the child ended during its set-up or work. This comes back as a line and not
    // as nullopt, so that the test compares it and fails instead of skipping. The status is the
    // raw value of waitpid: a child ended by SIGKILL gives 9.
    if (!out.startsWith('=')) {
        *why = QStringLiteral("the child ended without an answer (status %1)").arg(status);
        return QStringList{*why};
    }
    // Work that returned no lines comes back as one empty line, and a line that holds a newline
    // comes back as two.
    return QString::fromUtf8(out.mid(1)).split(u'\n');
}

StayingChild::StayingChild(std::vector<std::function<QStringList()>> steps, const std::function<QByteArray()>& setUp) {
    int fds[2];
    // On failure fd_ stays -1, which next() reports as "no child".
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(fds[0]);
        const QByteArray problem = setUp ? setUp() : QByteArray();
        if (!problem.isEmpty()) {
            writeFrame(fds[1], "!" + problem);
            ::_exit(0);
        }
        // Each step waits for one byte from next(). After the last step the child exits, so a
        // further next() finds the socket closed.
        for (const auto& step : steps) {
            char go = 0;
            // The test is gone: so is the child.
            if (::read(fds[1], &go, 1) != 1) ::_exit(0);
            writeFrame(fds[1], "=" + linesOf(step).join(u'\n').toUtf8());
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    if (pid_ < 0) {
        ::close(fds[0]);
        return;
    }
    fd_ = fds[0];
}

StayingChild::~StayingChild() {
    kill();
    if (fd_ >= 0) ::close(fd_);
}

std::optional<QStringList> StayingChild::next(int ms, QString* why) {
    if (fd_ < 0) {
        *why = QStringLiteral("no child");
        return std::nullopt;
    }
    // A child whose set-up failed has answered already, and may have ended.
    const char go = 1;
    ::send(fd_, &go, 1, MSG_NOSIGNAL);
    // One deadline covers the length and the bytes after it. MSG_NOSIGNAL above matters when the
    // child has ended: without it the send would raise SIGPIPE in the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    quint32 size = 0;
    QByteArray out;
    if (readExactly(fd_, reinterpret_cast<char*>(&size), sizeof size, deadline)) {
        out.resize(qsizetype(size));
        // A partly received answer is dropped, so that it cannot pass for a whole one.
        if (!readExactly(fd_, out.data(), size, deadline)) out.clear();
    }
    if (out.startsWith('=')) return QString::fromUtf8(out.mid(1)).split(u'\n');
    *why = out.startsWith('!') ? QString::fromUtf8(out.mid(1))
                               : QStringLiteral("the child gave no answer within %1 ms").arg(ms);
    return std::nullopt;
}

void StayingChild::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    // Waiting here leaves no zombie, and makes sure the child has really ended when kill()
    // returns.
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    // Makes a second call, such as the destructor's, do nothing; the system may have given the old
    // number to another process by then.
    pid_ = -1;
}

}  // namespace orv::test
