#include "update/FtpDownload.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <memory>
#include <mutex>
#include <thread>

namespace orv::update {

namespace {

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
    QByteArray data;
    qsizetype cap = 0;
    bool overflow = false;
};

size_t onData(char* ptr, size_t size, size_t nmemb, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * nmemb;
    if (sink->data.size() + qsizetype(n) > sink->cap) {
        sink->overflow = true;
        return 0;  // makes curl stop with a write error
    }
    sink->data.append(ptr, qsizetype(n));
    return n;
}

// Overwrites a copy of a secret before its memory is given back.
struct WipedBytes {
    QByteArray bytes;
    explicit WipedBytes(QByteArray b) : bytes(std::move(b)) {}
    ~WipedBytes() { bytes.fill('\0'); }
    const char* c_str() const { return bytes.constData(); }
};

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// The address from its parts, so a host name cannot smuggle in a login,
// a path or another scheme.
QByteArray buildUrl(const FtpRequest& r, QString* error) {
    std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
    const QByteArray host = r.host.trimmed().toUtf8();
    const QByteArray port = QByteArray::number(r.port);
    const QByteArray path = QByteArray("/") + r.remoteFile.toUtf8();
    if (!u || host.isEmpty() || r.port < 1 || r.port > 65535 || host.contains('@') || host.contains('/') ||
        curl_url_set(u.get(), CURLUPART_SCHEME, "ftp", 0) != CURLUE_OK ||
        curl_url_set(u.get(), CURLUPART_HOST, host.constData(), 0) != CURLUE_OK ||
        curl_url_set(u.get(), CURLUPART_PORT, port.constData(), 0) != CURLUE_OK ||
        curl_url_set(u.get(), CURLUPART_PATH, path.constData(), CURLU_URLENCODE) != CURLUE_OK) {
        *error = QStringLiteral("The update server's address is not valid.");
        return {};
    }
    char* text = nullptr;
    if (curl_url_get(u.get(), CURLUPART_URL, &text, 0) != CURLUE_OK || !text) {
        *error = QStringLiteral("The update server's address is not valid.");
        return {};
    }
    QByteArray url(text);
    curl_free(text);
    return url;
}

}  // namespace

void FtpStop::stop() {
    stopped_ = true;
    const std::lock_guard<std::mutex> lock(mutex_);
    // Wakes the fetch from its wait for the network.
    if (waiting_) curl_multi_wakeup(static_cast<CURLM*>(waiting_));
}

// Makes a fetch's wait one that its stop can end, for the time it runs.
class FtpStopWatch {
public:
    FtpStopWatch(FtpStop* stop, CURLM* multi) : stop_(stop) {
        if (!stop_) return;
        const std::lock_guard<std::mutex> lock(stop_->mutex_);
        stop_->waiting_ = multi;
    }
    ~FtpStopWatch() {
        if (!stop_) return;
        const std::lock_guard<std::mutex> lock(stop_->mutex_);
        stop_->waiting_ = nullptr;
    }
    FtpStopWatch(const FtpStopWatch&) = delete;
    FtpStopWatch& operator=(const FtpStopWatch&) = delete;
    bool stopped() const { return stop_ && stop_->stopped(); }

private:
    FtpStop* stop_;
};

namespace {

struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};

// Runs the transfer on a multi handle, so that the wait for the network is
// one a stop from another thread ends at once. CURLE_ABORTED_BY_CALLBACK
// when it was stopped.
CURLcode perform(CURL* c, FtpStop* stop) {
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), c) != CURLM_OK) return CURLE_OUT_OF_MEMORY;
    CURLcode rc = CURLE_ABORTED_BY_CALLBACK;
    {
        const FtpStopWatch watch(stop, multi.get());
        for (;;) {
            if (watch.stopped()) break;
            int running = 0;
            if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
                rc = CURLE_RECV_ERROR;
                break;
            }
            if (running == 0) {
                int left = 0;
                rc = CURLE_RECV_ERROR;
                while (CURLMsg* m = curl_multi_info_read(multi.get(), &left))
                    if (m->msg == CURLMSG_DONE && m->easy_handle == c) rc = m->data.result;
                break;
            }
            // The transfer's own time-outs bound this wait as they bound the
            // transfer; a stop ends it at once.
            if (watch.stopped()) break;
            if (curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr) != CURLM_OK) {
                rc = CURLE_RECV_ERROR;
                break;
            }
        }
    }
    curl_multi_remove_handle(multi.get(), c);
    return rc;
}

}  // namespace

FtpResult ftpDownload(const FtpRequest& r) {
    FtpResult result;
    initCurlOnce();
    const QByteArray url = buildUrl(r, &result.error);
    if (url.isEmpty()) return result;

    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = QStringLiteral("The network library could not be started.");
        return result;
    }
    CURL* c = curl.get();
    const WipedBytes account(r.account.toUtf8());
    const WipedBytes password(r.password.toUtf8());
    Sink sink;
    sink.cap = r.maxBytes;
    char curlError[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, account.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.c_str());
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);  // binary
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, r.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, r.totalTimeoutMs);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(r.maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, curlError);

    const CURLcode rc = perform(c, r.stop.get());
    // curl keeps its own copies of the login; drop them with the handle now.
    curl.reset();
    if (r.stop && r.stop->stopped()) {
        result.abandoned = true;
        result.error = QStringLiteral("The download was abandoned.");
        return result;
    }
    if (rc == CURLE_OK && !sink.overflow) {
        result.ok = true;
        result.data = std::move(sink.data);
        return result;
    }
    if (sink.overflow || rc == CURLE_FILESIZE_EXCEEDED)
        result.error = QStringLiteral("The file on the update server is larger than expected.");
    else if (curlError[0])
        result.error = QString::fromUtf8(curlError);
    else
        result.error = QString::fromUtf8(curl_easy_strerror(rc));
    return result;
}

FtpResult ftpDownloadResponsive(const FtpRequest& r) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return ftpDownload(r);
    initCurlOnce();
    FtpResult result;
    QEventLoop loop;
    std::thread worker([&] {
        result = ftpDownload(r);
        // Queued, so it is seen even when the loop has not started yet.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    return result;
}

}  // namespace orv::update
