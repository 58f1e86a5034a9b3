#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/Settings.h"
#include "update/VersionDownload.h"
#include "update/VersionFile.h"

using namespace orv;

namespace {

// A server on loopback that takes the connection and then hangs: silent, or
// sending its greeting one byte at a time and never finishing it.
class HangingServer {
public:
    enum class Kind { Silent, Dripping };

    explicit HangingServer(Kind kind) : kind_(kind) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (listener_ < 0 || ::pipe2(wake_, O_CLOEXEC) != 0 ||
            ::bind(listener_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~HangingServer() {
        if (wake_[1] >= 0 && ::write(wake_[1], "x", 1) != 1) {
        }
        if (thread_.joinable()) thread_.join();
        for (int fd : {listener_, client_, wake_[0], wake_[1]})
            if (fd >= 0) ::close(fd);
    }
    int port() const { return port_; }

    // Waits until the download has connected and the server has begun to
    // hang (for the dripping one: its first byte is out).
    void waitUntilHanging() {
        std::unique_lock<std::mutex> lock(mutex_);
        hangingChanged_.wait(lock, [this] { return hanging_; });
    }

private:
    // Waits for the stop or for `fd` to be readable; false on the stop.
    bool waitFor(int fd, int timeoutMs) {
        pollfd p[2] = {{wake_[0], POLLIN, 0}, {fd, POLLIN, 0}};
        ::poll(p, fd >= 0 ? 2 : 1, timeoutMs);
        return !(p[0].revents & POLLIN);
    }
    void serve() {
        if (!waitFor(listener_, -1)) return;
        client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        const QByteArray greeting = "220-The update server is thinking";
        for (qsizetype i = 0;; ++i) {
            if (kind_ == Kind::Dripping &&
                ::send(client_, greeting.constData() + i % greeting.size(), 1, MSG_NOSIGNAL) != 1)
                return;
            if (i == 0) {
                const std::lock_guard<std::mutex> lock(mutex_);
                hanging_ = true;
                hangingChanged_.notify_all();
            }
            // The next byte after a pause, until the test ends.
            if (!waitFor(-1, kind_ == Kind::Dripping ? 50 : -1)) return;
        }
    }

    Kind kind_;
    int listener_ = -1;
    int client_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable hangingChanged_;
    bool hanging_ = false;
};

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// The end of the run does not wait for a server that hangs: when the event
// loop ends, the download has already ended, abandoned, and the version file
// an earlier start brought is as it was.
TEST(VersionDownloadTest, QuittingAbandonsAHangingDownloadAtOnce) {
    for (const auto kind : {HangingServer::Kind::Silent, HangingServer::Kind::Dripping}) {
        SCOPED_TRACE(kind == HangingServer::Kind::Silent ? "silent server" : "dripping server");
        QTemporaryDir folder;
        const QString latest = folder.path() + u'/' + update::kLatestVersionFile;
        {
            QFile f(latest);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("4.0.5.1\r\n");
        }
        HangingServer server(kind);
        ASSERT_GT(server.port(), 0);
        Settings s;
        s.Update_Server_Host = QStringLiteral("127.0.0.1");
        s.Update_Server_Port = server.port();
        s.Update_Server_Account = QStringLiteral("someone");
        s.Update_Server_Password = QStringLiteral("secret");

        update::startVersionDownload(folder.path(), s);
        server.waitUntilHanging();
        ASSERT_TRUE(update::versionDownloadRunning());
        // The user quits: the event loop ends.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        qApp->exec();

        EXPECT_FALSE(update::versionDownloadRunning());
        EXPECT_EQ(update::waitForVersionDownload(), update::DownloadEnd::Abandoned);
        EXPECT_EQ(contents(latest), "4.0.5.1\r\n");
    }
}

}  // namespace
