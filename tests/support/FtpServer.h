#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace orv::test {

// A real FTP server on loopback for the tests of the update check: Debian's
// python3-pyftpdlib serving a temporary folder to one user, on a port the
// system chose. Debian's own interpreter is called by its full path, because
// the python3 first on PATH may lack the module.
class FtpServer {
public:
    static constexpr const char* kUser = "updates@example.org";
    static constexpr const char* kPassword = "s3cret-pass!";

    FtpServer() = default;
    ~FtpServer();
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    // Starts the server and waits until it accepts connections. False (with
    // error()) when it could not be started.
    bool start();
    void stop();

    int port() const { return port_; }
    QString root() const { return dir_.path(); }
    QString error() const { return error_; }
    // Puts a file into the served folder.
    void putFile(const QString& name, const QByteArray& data);

    // A loopback port on which nothing listens.
    static int closedPort();

private:
    QTemporaryDir dir_;
    QProcess proc_;
    int port_ = 0;
    QString error_;
};

}  // namespace orv::test
