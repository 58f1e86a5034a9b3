#include "update/VersionDownload.h"

#include <QCoreApplication>
#include <QPointer>
#include <chrono>
#include <future>
#include <memory>

#include "platform/Paths.h"
#include "update/FtpDownload.h"
#include "update/VersionFile.h"

namespace orv::update {

namespace {

// The download of the run. Its future is waited for when the run ends, so the
// worker never outlives what it uses.
struct Download {
    std::future<DownloadEnd> end;
    std::shared_ptr<FtpStop> stop;
    DownloadEnd last = DownloadEnd::None;
};

Download& running() {
    static Download d;
    return d;
}

DownloadEnd fetchInto(const QString& target, const FtpRequest& req) {
    const FtpResult got = ftpDownload(req);
    if (got.abandoned || req.stop->stopped()) return DownloadEnd::Abandoned;
    if (!got.ok) return DownloadEnd::Failed;
    try {
        fs::writeFileAtomic(target, got.data);
    } catch (...) {
        // A file that cannot be put in place is as good as no download: the
        // next start compares what is there.
        return DownloadEnd::Failed;
    }
    return DownloadEnd::Saved;
}

// However the run ends (Exit, the close box, another copy's shut-down), the
// event loop ends first, and the download with it.
void abandonWhenTheRunEnds() {
    static QPointer<QCoreApplication> watched;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || watched == app) return;
    watched = app;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { abandonVersionDownload(); });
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
    req.stop = std::make_shared<FtpStop>();
    abandonWhenTheRunEnds();
    Download& d = running();
    if (d.end.valid()) d.last = d.end.get();
    d.stop = req.stop;
    d.end = std::async(std::launch::async, fetchInto, programFolder + u'/' + kLatestVersionFile, req);
}

bool versionDownloadRunning() {
    const Download& d = running();
    return d.end.valid() && d.end.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void abandonVersionDownload() {
    Download& d = running();
    if (d.stop) d.stop->stop();
    waitForVersionDownload();
}

DownloadEnd waitForVersionDownload() {
    Download& d = running();
    if (d.end.valid()) {
        d.last = d.end.get();
        d.stop.reset();
    }
    return d.last;
}

}  // namespace orv::update
