/*
 * Hands out one dictionary connection for as long as the file at its path keeps the device and
 * inode noted at opening; otherwise it opens anew.
 */
#include "translation/KeptConnection.h"

#include <sys/stat.h>

#include "platform/AppError.h"
#include "platform/Database.h"

namespace orv::translation {

KeptConnection::KeptConnection(Open open) : open_(std::move(open)) {}

KeptConnection::~KeptConnection() = default;

std::optional<KeptConnection::FileId> KeptConnection::fileAt(const std::shared_ptr<db::Connection>& c) {
    struct stat st {};
    if (!c || ::stat(c->path().toLocal8Bit().constData(), &st) != 0) return std::nullopt;
    return FileId{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

std::shared_ptr<db::Connection> KeptConnection::get() {
    // Testing id_ matters: two failed look-ups would compare equal and keep a connection whose
    // file is gone.
    if (kept_ && id_ && fileAt(kept_) == id_) return kept_;
    drop();
    std::shared_ptr<db::Connection> c = open_();
    kept_ = c;
    id_ = fileAt(c);
    return c;
}

void KeptConnection::openAhead() {
    try {
        get()->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const AppError&) {
        // get() may already have stored the connection before the query failed.
        drop();
    }
}

void KeptConnection::drop() {
    kept_.reset();
    id_.reset();
}

}  // namespace orv::translation
