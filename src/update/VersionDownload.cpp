#include "update/VersionDownload.h"

#include <chrono>
#include <future>

#include "platform/Paths.h"
#include "update/FtpDownload.h"
#include "update/VersionFile.h"

namespace orv::update {

namespace {

// The download of the run. Its future is waited for when the run ends, so the
// worker never outlives what it uses.
std::future<void>& running() {
    static std::future<void> f;
    return f;
}

void fetchInto(const QString& target, const FtpRequest& req) {
    const FtpResult got = ftpDownload(req);
    if (!got.ok) return;
    try {
        fs::writeFileAtomic(target, got.data);
    } catch (...) {
        // A file that cannot be put in place is as good as no download: the
        // next start compares what is there.
    }
}

}  // namespace

void startVersionDownload(const QString& programFolder, const Settings& s) {
    if (s.Update_Server_Host.trimmed().isEmpty() || versionDownloadRunning()) return;
    FtpRequest req;
    req.host = s.Update_Server_Host;
    req.port = s.Update_Server_Port;
    req.account = s.Update_Server_Account;
    req.password = s.Update_Server_Password;
    req.remoteFile = kLatestVersionFile;
    req.maxBytes = kVersionFileCap;
    running() = std::async(std::launch::async, fetchInto, programFolder + u'/' + kLatestVersionFile, req);
}

bool versionDownloadRunning() {
    const std::future<void>& f = running();
    return f.valid() && f.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void waitForVersionDownload() {
    std::future<void>& f = running();
    if (f.valid()) f.get();
}

}  // namespace orv::update
