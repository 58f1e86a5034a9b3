#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace orv::db {
class Connection;
}

namespace orv::translation {

// The connection that one window's translations share, run after run. It is
// opened at the first run and kept while the dictionary at its path is still
// the file it has open, so that a later run finds the index pages the earlier
// ones read in the connection's own cache instead of reading and checking
// them again: the look-ups of a sentence then cost the same in a large
// dictionary as in a small one. Changes written meanwhile, by this program's
// other connections or by another program, are seen as with any connection
// (SQLite drops the cached pages when the file changed); a file replaced or
// removed under the path is not the same file, and the next run opens anew.
// Between runs the connection holds no transaction and so no lock.
class KeptConnection {
public:
    using Open = std::function<std::shared_ptr<db::Connection>()>;
    explicit KeptConnection(Open open);
    ~KeptConnection();

    // The kept connection, or a new one from `open` when none is kept or its
    // file is no longer at its path.
    std::shared_ptr<db::Connection> get();
    // Opens the connection now and reads the dictionary's schema on it, the
    // work of a new connection's first statement, so that the next get()
    // finds both done. A failure keeps nothing and says nothing: the get()
    // of the run opens again and the run tells what went wrong.
    void openAhead();
    // The next get() opens anew: after a failure, nothing is kept that the
    // failure may have left in a doubtful state.
    void drop();

private:
    using FileId = std::pair<unsigned long long, unsigned long long>;  // device, inode
    static std::optional<FileId> fileAt(const std::shared_ptr<db::Connection>& c);

    Open open_;
    std::shared_ptr<db::Connection> kept_;
    std::optional<FileId> id_;
};

}  // namespace orv::translation
