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

    const CURLcode rc = curl_easy_perform(c);
    // curl keeps its own copies of the login; drop them with the handle now.
    curl.reset();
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
