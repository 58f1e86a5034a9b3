#pragma once

#include <QByteArray>
#include <QString>

namespace orv::update {

// One file fetched from an FTP server with libcurl. The login goes to curl in
// memory only: it is never part of the address, a script, a file or a
// message. TLS is used when the server offers it.
struct FtpRequest {
    QString host;
    int port = 21;
    QString account;
    QString password;
    QString remoteFile;  // name in the login's folder
    // A silent or slow server keeps the user waiting a few seconds at most.
    long connectTimeoutMs = 3000;  // name look-up and connection
    long totalTimeoutMs = 5000;    // the whole transfer
    qsizetype maxBytes = 4096;     // a larger file is refused
};

struct FtpResult {
    bool ok = false;
    QByteArray data;
    // Why the fetch failed, for the user or a log; never holds the login.
    QString error;
};

FtpResult ftpDownload(const FtpRequest& request);

// The same fetch on a worker thread, while the calling (user-interface)
// thread goes on painting its windows; user input waits until the fetch has
// ended, so the steps around it keep their order.
FtpResult ftpDownloadResponsive(const FtpRequest& request);

}  // namespace orv::update
