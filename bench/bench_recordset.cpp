#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

#include "DictionaryGenerator.h"
#include "RawEntries.h"
#include "platform/Database.h"
#include "platform/Recordset.h"

using namespace orv;

namespace {

QString databasePath() { return bench::sharedDictionary() + QStringLiteral("/Divi_2000.mdb"); }

std::unique_ptr<db::Recordset> openEntries() {
    auto c = std::make_shared<db::Connection>(db::Connection::open(databasePath()));
    return db::Recordset::openTable(c, QStringLiteral("ENGYOR"), QStringLiteral("English ASC"),
                                    QStringLiteral("EngID"));
}

long readEntriesRaw() { return bench::readEntriesRaw(databasePath()); }

long residentKiB() {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Opening the database and reading the whole entry snapshot, as the main
// window does at start.
void BM_LoadEntryRecordset(benchmark::State& state) {
    bench::sharedDictionary();
    malloc_trim(0);  // what making the dictionary left behind is not the snapshot's
    state.counters["baseline_MiB"] = double(residentKiB()) / 1024.0;
    for (auto _ : state) {
        const long before = residentKiB();
        auto rs = openEntries();
        benchmark::DoNotOptimize(rs->recordCount());
        state.counters["rows"] = double(rs->recordCount());
        state.counters["snapshot_MiB"] = double(residentKiB() - before) / 1024.0;
        state.counters["process_MiB"] = double(residentKiB()) / 1024.0;
    }
}
// One iteration: later ones would count the memory the first one freed.
BENCHMARK(BM_LoadEntryRecordset)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The raw read alone.
void BM_LoadEntriesRawSqlite(benchmark::State& state) {
    bench::sharedDictionary();
    long rows = 0;
    for (auto _ : state) rows = readEntriesRaw();
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_LoadEntriesRawSqlite)->Unit(benchmark::kMillisecond);

// Loading the entry snapshot beside the raw read of the same rows, each
// timed in the same iteration: `ratio` is the snapshot's time over the raw
// read's, which stays meaningful across machines and sizes.
void BM_LoadEntryRecordsetVsRaw(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    bench::sharedDictionary();
    double rawSeconds = 0, snapshotSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(readEntriesRaw());
        const auto t1 = Clock::now();
        auto rs = openEntries();
        benchmark::DoNotOptimize(rs->recordCount());
        const auto t2 = Clock::now();
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        snapshotSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    const double n = double(state.iterations());
    state.counters["raw_ms"] = rawSeconds / n * 1000.0;
    state.counters["snapshot_ms"] = snapshotSeconds / n * 1000.0;
    state.counters["ratio"] = rawSeconds > 0 ? snapshotSeconds / rawSeconds : 0.0;
}
BENCHMARK(BM_LoadEntryRecordsetVsRaw)->Unit(benchmark::kMillisecond)->UseManualTime();

// A Find that matches nothing scans every row once.
void BM_FindOverAllRows(benchmark::State& state) {
    auto rs = openEntries();
    for (auto _ : state) {
        rs->MoveFirst();
        rs->Find(u"Yoruba_search", db::Recordset::FindOp::Like, QStringLiteral("zzz*"));
        benchmark::DoNotOptimize(rs->atEOF());
    }
    state.counters["rows"] = double(rs->recordCount());
}
BENCHMARK(BM_FindOverAllRows)->Unit(benchmark::kMillisecond);

}  // namespace
