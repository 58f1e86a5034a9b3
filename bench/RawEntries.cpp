#include "RawEntries.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QByteArray>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace orv::bench {

namespace {

// One column of every row, as the snapshot keeps it: whole numbers in a
// vector, Null apart; texts by the end of each in the text buffer (the top
// bit marking Null), so that a text starts where the column's text before
// it ended.
struct RawColumn {
    bool integer = false;
    std::vector<std::int64_t> ints;
    std::vector<std::uint64_t> ends;
};

constexpr std::uint64_t kNull = std::uint64_t(1) << 63;
constexpr std::int64_t kNullInt = INT64_MIN;

}  // namespace

// The same rows and columns read through the SQLite C API alone, the
// fastest plain way: a connection opened as the program opens its own (one
// thread, so no lock around every call); one statement prepared once and
// stepped in storage order, as the snapshot reads the rows; each cell taken
// with sqlite3_column_* into the columns above, a column's kind taken from
// its declared type once, and the bytes of every text copied once into one
// buffer (the rows' text is smaller than the file that holds them). The
// columns and the buffer are kept from call to call, as a program reading
// the rows again would keep them, so that what is timed is the read. What
// the snapshot adds to this (its count, its column names, its memory taken
// anew, its sort in the case-blind order) is its own cost.
long readEntriesRaw(const QString& databasePath) {
    sqlite3* db = nullptr;
    const QByteArray path = databasePath.toUtf8();
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT * FROM ENGYOR", -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    const int n = sqlite3_column_count(st);
    static std::vector<RawColumn> columns;
    columns.resize(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c) {
        RawColumn& col = columns[size_t(c)];
        const char* type = sqlite3_column_decltype(st, c);
        col.integer = type && std::strstr(type, "INT");
        col.ints.clear();
        col.ends.clear();
    }
    static std::unique_ptr<char[]> text;
    static size_t room = 0;
    if (const size_t fileBytes = size_t(std::filesystem::file_size(path.toStdString())); room < fileBytes) {
        text.reset(new char[fileBytes]);
        room = fileBytes;
    }
    size_t used = 0;
    long rows = 0;
    while (rows >= 0 && sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < n; ++c) {
            RawColumn& col = columns[size_t(c)];
            if (col.integer) {
                col.ints.push_back(sqlite3_column_type(st, c) == SQLITE_NULL ? kNullInt : sqlite3_column_int64(st, c));
                continue;
            }
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            if (!bytes) {
                col.ends.push_back(used | kNull);
                continue;
            }
            const size_t size = size_t(sqlite3_column_bytes(st, c));
            if (used + size > room) {
                rows = -2;  // cannot happen: the text is in the file
                break;
            }
            std::memcpy(text.get() + used, bytes, size);
            used += size;
            col.ends.push_back(used);
        }
        ++rows;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    benchmark::DoNotOptimize(text.get());
    benchmark::DoNotOptimize(columns.data());
    return rows;
}

}  // namespace orv::bench
