#include "RawEntries.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QByteArray>
#include <cstring>
#include <filesystem>
#include <memory>

namespace orv::bench {

// The same rows read through the SQLite C API alone, the fastest plain way:
// one prepared statement, every column's bytes copied straight into a
// buffer allocated once for the whole file, with an end offset per cell
// (Null apart from ""), in storage order as the snapshot reads them (the
// snapshot then sorts in memory). What the recordset adds on top of this is
// its own cost.
long readEntriesRaw(const QString& databasePath) {
    sqlite3* db = nullptr;
    const QByteArray path = databasePath.toUtf8();
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    sqlite3_stmt* st = nullptr;
    long rows = 0;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM ENGYOR NOT INDEXED", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        rows = long(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
    if (sqlite3_prepare_v2(db, "SELECT * FROM ENGYOR", -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    const int columns = sqlite3_column_count(st);
    // The text of the rows is smaller than the file that holds them with
    // their indexes. The buffers are allocated once for the run and kept.
    const size_t fileBytes = size_t(std::filesystem::file_size(path.toStdString()));
    static std::unique_ptr<char[]> bytes;
    static size_t bytesSize = 0;
    static std::unique_ptr<qint64[]> ends;
    static size_t endsSize = 0;
    if (bytesSize < fileBytes) {
        bytes.reset(new char[fileBytes]);
        bytesSize = fileBytes;
    }
    const size_t cells = size_t(rows) * size_t(columns);
    if (endsSize < cells) {
        ends.reset(new qint64[cells]);
        endsSize = cells;
    }
    char* out = bytes.get();
    qint64* cell = ends.get();
    long read = 0;
    // Integers are kept as numbers (in place of the end offset), texts as
    // their bytes, Null as -1.
    while (read < rows && sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(st, c)) {
                case SQLITE_NULL:
                    *cell++ = -1;
                    break;
                case SQLITE_INTEGER:
                    *cell++ = sqlite3_column_int64(st, c);
                    break;
                default: {
                    const unsigned char* text = sqlite3_column_text(st, c);
                    const int n = sqlite3_column_bytes(st, c);
                    if (out + n > bytes.get() + bytesSize) {
                        read = -1;  // cannot happen: the text is in the file
                        goto done;
                    }
                    std::memcpy(out, text, size_t(n));
                    out += n;
                    *cell++ = out - bytes.get();
                }
            }
        }
        ++read;
    }
done:
    sqlite3_finalize(st);
    sqlite3_close(db);
    benchmark::DoNotOptimize(bytes.get());
    benchmark::DoNotOptimize(ends.get());
    return read;
}

}  // namespace orv::bench
