#pragma once

#include <QString>

namespace orv::test {

// Stands in for the disk under one database file while it lives: a write
// that would take the file more than `room` bytes past the size it has now
// fails the way a full disk fails it (SQLITE_FULL), or ends this process at
// once with SIGKILL, the way a kill in the middle of the write would. Every other file, and
// every write inside the file's present size, goes through unchanged.
// Installed as SQLite's default file system; one at a time.
class WriteLimit {
public:
    enum class Then { DiskFull, Kill };

    WriteLimit(const QString& path, Then then, qint64 room = 0);
    ~WriteLimit();
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

    // True once a write met the limit.
    bool reached() const;
};

}  // namespace orv::test
