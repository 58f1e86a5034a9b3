/*
 * Serves a temporary folder over FTP from a small Python script run as a child process. start()
 * hands the script the folder, user and password as arguments and learns the port from the line it
 * prints, which also shows that the socket is open. stop() ends the process; the destructor calls
 * it, and so does start() when no usable port arrives. closedPort() needs no running server.
 */
#include "support/FtpServer.h"

#include <QDeadlineTimer>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orv::test {

namespace {

// Port 0 lets the system pick a free port, which the script reads back from its socket. The flush
// is needed because Python buffers output to a pipe, and start() would otherwise wait for the port
// in vain. The permissions "elr" let the user change folder, list and read, but not write.
const char* kServerScript = R"PY(
import logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

logging.getLogger('pyftpdlib').addHandler(logging.NullHandler())
logging.getLogger('pyftpdlib').setLevel(logging.CRITICAL)
root, user, password = sys.argv[1:4]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm='elr')

class Handler(FTPHandler):
    pass

Handler.authorizer = authorizer
Handler.auth_failed_timeout = 0.05   # answer a wrong login at once
server = FTPServer(('127.0.0.1', 0), Handler)
print(server.socket.getsockname()[1], flush=True)
server.serve_forever(handle_exit=False)
)PY";

}  // namespace

FtpServer::~FtpServer() { stop(); }

bool FtpServer::start() {
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return false;
    }
    proc_.setProgram(QStringLiteral("/usr/bin/python3"));
    proc_.setArguments({QStringLiteral("-c"), QString::fromUtf8(kServerScript), dir_.path(), QString::fromUtf8(kUser),
                        QString::fromUtf8(kPassword)});
    // Keeps error output apart from the port line, and available for the message below.
    proc_.setProcessChannelMode(QProcess::SeparateChannels);
    proc_.start();
    if (!proc_.waitForStarted(5000)) {
        error_ = QStringLiteral("cannot start /usr/bin/python3: ") + proc_.errorString();
        return false;
    }
    // The server prints its port once it listens.
    QByteArray out;
    const QDeadlineTimer deadline(10000);
    // Waits in slices of 100 ms, so that a script that has died, for example because the module is
    // missing, ends the wait long before the ten seconds are over.
    while (!out.contains('\n') && !deadline.hasExpired()) {
        if (proc_.state() != QProcess::Running) break;
        proc_.waitForReadyRead(100);
        out += proc_.readAllStandardOutput();
    }
    bool ok = false;
    // The line "40123" gives that port; empty or other text leaves `ok` false.
    port_ = out.trimmed().toInt(&ok);
    if (!ok || port_ <= 0) {
        // Only the end of the error output is kept, because a Python traceback names the error
        // last.
        error_ = QStringLiteral("the FTP server did not start: ") +
                 QString::fromUtf8(proc_.readAllStandardError().right(2000));
        stop();
        return false;
    }
    return true;
}

void FtpServer::stop() {
    // Covers a server that was never started and a second call.
    if (proc_.state() == QProcess::NotRunning) return;
    proc_.terminate();
    // The script gets three seconds to end by itself before it is killed.
    if (!proc_.waitForFinished(3000)) {
        proc_.kill();
        proc_.waitForFinished(3000);
    }
}

void FtpServer::putFile(const QString& name, const QByteArray& data) {
    QFile f(dir_.path() + u'/' + name);
    if (f.open(QIODevice::WriteOnly)) f.write(data);
}

int FtpServer::closedPort() {
    // Bind a free loopback port, note it and close it again: nothing listens there.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    // Port 1 is the answer when no port could be bound. Otherwise getsockname tells which port the
    // system chose for the 0 above.
    int port = 1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

}  // namespace orv::test
