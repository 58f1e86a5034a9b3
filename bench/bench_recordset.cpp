#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <malloc.h>
#include <string>

#include "DictionaryGenerator.h"
#include "platform/Database.h"
#include "platform/Recordset.h"

using namespace orv;

namespace {

std::unique_ptr<db::Recordset> openEntries() {
    auto c = std::make_shared<db::Connection>(
        db::Connection::open(bench::sharedDictionary() + QStringLiteral("/Divi_2000.mdb")));
    return db::Recordset::openTable(c, QStringLiteral("ENGYOR"), QStringLiteral("English ASC"),
                                    QStringLiteral("EngID"));
}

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
