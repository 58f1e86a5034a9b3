/*
 * Measures the program's reverse fill against bare SQLite calls that store the same rows. An
 * emptied template is made once, and each pass takes two fresh copies of it. The first copy is
 * filled by the program, its rows are read back, and fillRaw writes them into the second. The fill
 * therefore has to run first, since its result is the raw side's input. Only the two fills are
 * timed, and the counters give both times and their ratio.
 */
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <string>
#include <vector>

#include "DictionaryGenerator.h"
#include "platform/Database.h"
#include "reverse/ReverseFill.h"

// Filling the four empty reverse tables from the entries (an older
// dictionary opened, the sample at first run) over the generated dictionary,
// whose common words carry thousands of meanings, beside the raw floor of
// the same work: the entries' texts read and the same rows written once each
// by prepared statements, in one transaction.

using namespace orv;

namespace {

// filledRows and fillRaw both go through the tables in this order, and position alone ties a set
// of rows to its table.
constexpr const char* kTables[] = {"Yoruba_reverse", "Ibo_reverse", "Hausa_reverse", "MyLang_reverse"};

// The generated dictionary with its reverse tables emptied, made once.
const QString& emptiedDictionary() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.path() + QStringLiteral("/template.mdb");
        // Copies the main file alone, so the shared dictionary has to be closed by then, with its
        // write-ahead log merged into it.
        QFile::copy(bench::sharedDictionary() + QStringLiteral("/Divi_2000.mdb"), p);
        const db::Connection c = db::Connection::open(p);
        // WAL mode is recorded in the database file. Leaving it keeps the template a single file,
        // which freshCopy can copy whole, and gives both fills the same journal mode.
        c.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        for (const char* t : kTables) c.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        return p;
    }();
    return path;
}

QString freshCopy(const QTemporaryDir& dir, const char* name) {
    const QString p = dir.path() + u'/' + QLatin1String(name);
    // QFile::copy does not overwrite, so without this a later pass would find the tables already
    // filled.
    QFile::remove(p);
    QFile::copy(emptiedDictionary(), p);
    return p;
}

using Rows = std::vector<std::vector<std::string>>;

// The rows a fill wrote, per table.
std::vector<Rows> filledRows(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<Rows> out;
    for (const char* t : kTables) {
        sqlite3_stmt* st = nullptr;
        // Reading by rowid lets fillRaw insert the rows in the order they are stored here.
        const std::string sql = std::string("SELECT * FROM ") + t + " ORDER BY rowid";
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        Rows rows;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int k = 0; k < 6; ++k) {
                const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(st, k));
                // The text is fetched before its length, so the length is that of the UTF-8 form.
                // Null becomes an empty text.
                row.emplace_back(s ? s : "", size_t(sqlite3_column_bytes(st, k)));
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        out.push_back(std::move(rows));
    }
    sqlite3_close(db);
    return out;
}

// The raw floor: every entry's texts read, then the rows written.
void fillRaw(const QString& path, const std::vector<Rows>& tables) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(db, "SELECT English, Yoruba, Ibo, Hausa, MyLang FROM ENGYOR ORDER BY EngID", -1, &read, nullptr);
    size_t bytes = 0;
    while (sqlite3_step(read) == SQLITE_ROW)
        for (int k = 0; k < 5; ++k) {
            // Handing the pointer to DoNotOptimize keeps the read in the measured work although
            // the text is not used.
            benchmark::DoNotOptimize(sqlite3_column_text(read, k));
            bytes += size_t(sqlite3_column_bytes(read, k));
        }
    sqlite3_finalize(read);
    for (size_t t = 0; t < tables.size(); ++t) {
        sqlite3_stmt* st = nullptr;
        const std::string sql = std::string("INSERT INTO ") + kTables[t] + " VALUES (?, ?, ?, ?, ?, ?)";
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        for (const auto& row : tables[t]) {
            // SQLITE_STATIC makes SQLite use the strings in place, so they must stay unchanged
            // until the step is done; `tables` outlives the loop. Numbers are bound as text too,
            // which SQLite converts back in columns of integer affinity.
            for (int k = 0; k < 6; ++k) sqlite3_bind_text(st, k + 1, row[size_t(k)].data(), int(row[size_t(k)].size()), SQLITE_STATIC);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    benchmark::DoNotOptimize(bytes);
}

void BM_ReverseFill(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    QTemporaryDir dir;
    double fillSeconds = 0, rawSeconds = 0;
    size_t rows = 0;
    for (auto _ : state) {
        const QString fillPath = freshCopy(dir, "fill.mdb");
        const QString rawPath = freshCopy(dir, "raw.mdb");
        const auto t0 = Clock::now();
        {
            // The inner block closes the connection before t1 is taken, so opening, commit and
            // closing count towards the fill, as they do within fillRaw.
            const db::Connection c = db::Connection::open(fillPath);
            db::Transaction tx(c);
            reverse::fillEmptyReverseTables(c);
            tx.commit();
        }
        const auto t1 = Clock::now();
        const std::vector<Rows> tables = filledRows(fillPath);
        // Set back on each pass, so the counter shows the rows of one fill and not a sum.
        rows = 0;
        for (const Rows& r : tables) rows += r.size();
        const auto t2 = Clock::now();
        fillRaw(rawPath, tables);
        const auto t3 = Clock::now();
        fillSeconds += std::chrono::duration<double>(t1 - t0).count();
        rawSeconds += std::chrono::duration<double>(t3 - t2).count();
        // With UseManualTime this is the time the benchmark reports; copying, reading back and the
        // raw fill stay out of it.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    // The seconds are summed over the passes, so dividing by their number gives the mean of one
    // pass.
    const double n = double(state.iterations());
    state.counters["entries"] = bench::benchEntries();
    state.counters["rows"] = double(rows);
    state.counters["fill_ms"] = fillSeconds / n * 1000.0;
    state.counters["raw_ms"] = rawSeconds / n * 1000.0;
    state.counters["ratio"] = rawSeconds > 0 ? fillSeconds / rawSeconds : 0.0;
}
BENCHMARK(BM_ReverseFill)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
