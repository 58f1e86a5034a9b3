#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>

namespace orv::update {

// Ends a fetch from another thread at once: the fetch stops waiting for the
// network, however the server behaves, and returns abandoned. Made before the
// fetch and handed to it with the request; stopping first makes the fetch
// end before it connects.
class FtpStop {
public:
    void stop();
    bool stopped() const { return stopped_.load(); }

private:
    friend class FtpStopWatch;
    std::atomic<bool> stopped_{false};
    std::mutex mutex_;
    void* waiting_ = nullptr;  // the fetch's libcurl multi handle while it runs
};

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
    std::shared_ptr<FtpStop> stop;  // ends the fetch from another thread; may be empty
};

struct FtpResult {
    bool ok = false;
    bool abandoned = false;  // ended by the request's stop, with nothing kept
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
