/*
 * Starts the program as a child whose standard output and error share one pipe, and turns what
 * arrives there into lines that tests can wait for. The constructor prepares environment and
 * arguments, forks and keeps the pipe's read end. Both waitForLine and finish pull output through
 * readSome, which moves bytes from the pipe through pending_ into lines_. A pid_ or fd_ of -1
 * means there is no child to signal or reap, or no pipe to read, and the destructor cleans up by
 * these two.
 */
#include "app/ProgramRun.h"

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <vector>

#include "support/ChildProcess.h"

extern char** environ;

namespace orv::test {

namespace {

using Clock = std::chrono::steady_clock;

// Stops at 0 because poll takes a negative timeout as "wait without limit".
int msLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// The program's file under a name of this run's own: a hard link beside
// it. A copy of the program that shuts down ends every other copy of its
// file that the same user runs (the user's own copy of this build, another
// test's run): this run is none of them. The program itself when no link
// can be made there.
QByteArray programOfItsOwn() {
    static std::atomic<int> runs{0};
    const QByteArray program(ORVANTI_PROGRAM);
    const QByteArray folder = program.left(program.lastIndexOf('/') + 1) + "program-runs";
    ::mkdir(folder.constData(), 0755);
    const QByteArray own =
        folder + "/orvanti-tutor-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(runs++);
    ::unlink(own.constData());  // left by a test that was killed
    return ::link(program.constData(), own.constData()) == 0 ? own : program;
}

}  // namespace

ProgramRun::ProgramRun(const QString& folder, const QString& home, bool dropRoot) {
    const QByteArray h = QFile::encodeName(home);
    // Everything the child needs is made before it is forked: between fork
    // and exec it only redirects its output.
    const QList<QByteArray> set{"QT_QPA_PLATFORM=offscreen",
                                "QT_LOGGING_RULES=orvanti.startup.info=true",
                                "QT_MESSAGE_PATTERN=%{category}: %{message}",
                                "HOME=" + h,
                                "XDG_CONFIG_HOME=" + h + "/config",
                                "XDG_DATA_HOME=" + h + "/data",
                                "XDG_CACHE_HOME=" + h + "/cache"};
    QList<QByteArray> env;
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        // The name keeps its '=', so "HOME=" replaces HOME but leaves a variable such as HOMEPAGE
        // alone.
        const QByteArray name = entry.left(entry.indexOf('=') + 1);
        bool replaced = false;
        for (const QByteArray& s : set) replaced = replaced || s.startsWith(name);
        if (!replaced) env << entry;
    }
    env << set;
    std::vector<char*> envp;
    // These pointers reach into the arrays held by env, so env must stay unchanged until the fork.
    for (QByteArray& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    program_ = programOfItsOwn();
    QByteArray program = program_;
    QByteArray dataOption("--data");
    QByteArray dataFolder = QFile::encodeName(folder);
    char* argv[] = {program.data(), dataOption.data(), dataFolder.data(), nullptr};

    int fds[2];
    // Close-on-exec drops both pipe ends in the program, while the dup2 copies stay open as its
    // output; the pipe thus ends once those are closed.
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::dup2(fds[1], STDERR_FILENO);
        // finish reports 126 when this step stops the child and 127 when execve fails.
        if (dropRoot && test::dropRoot()) ::_exit(126);
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid_ < 0) {
        ::close(fds[0]);
        return;
    }
    fd_ = fds[0];
}

ProgramRun::~ProgramRun() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) ::close(fd_);
    // When no link could be made, program_ is the real program file, which must not be deleted.
    if (program_ != ORVANTI_PROGRAM) ::unlink(program_.constData());
}

QString ProgramRun::messageLine(const QString& text) {
    return QStringLiteral("orvanti.startup: start-up message: ") + text;
}

bool ProgramRun::readSome(int ms) {
    if (fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, ms);
    if (ready < 0 && errno == EINTR) return true;
    // A timeout also gives true, since false is kept for the end of output; callers watch the
    // deadline themselves.
    if (ready <= 0) return true;
    char buf[4096];
    const ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) return true;
    if (n <= 0) {
        ::close(fd_);
        fd_ = -1;
        if (!pending_.isEmpty()) lines_ << QString::fromUtf8(std::exchange(pending_, {}));
        return false;
    }
    pending_.append(buf, n);
    // Bytes are decoded a whole line at a time, so a UTF-8 letter split between two reads stays
    // intact: "ab\ncd" yields "ab" and leaves "cd" pending.
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        lines_ << QString::fromUtf8(pending_.left(end));
        pending_.remove(0, end + 1);
    }
    return true;
}

bool ProgramRun::waitForLine(const QString& line, int ms) {
    return !waitForLine([&line](const QString& l) { return l == line; }, ms).isNull();
}

QString ProgramRun::waitForLine(const std::function<bool(const QString&)>& wanted, int ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        // seen_ moves past the match too, so the next wait starts at the line after it.
        for (; seen_ < lines_.size(); ++seen_)
            if (wanted(lines_[seen_])) return lines_[seen_++];
        if (msLeft(deadline) == 0 || !readSome(msLeft(deadline))) return {};
    }
}

void ProgramRun::terminate() {
    // The check matters: kill with -1 would signal every process the user may signal.
    if (pid_ > 0) ::kill(pid_, SIGTERM);
}

int ProgramRun::finish(int ms) {
    if (pid_ <= 0) return -1;
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    // The output ends when the program does.
    while (msLeft(deadline) > 0 && readSome(msLeft(deadline))) {
    }
    int status = 0;
    // A pipe still open here means the time ran out before the output ended.
    if (fd_ >= 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return -1;
    }
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    // An unhandled SIGTERM (15) gives 143, which tells it from an orderly end with 0.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

}  // namespace orv::test
