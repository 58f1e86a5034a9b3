#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "BenchMemory.h"
#include "DictionaryGenerator.h"
#include "RawEntries.h"
#include "app/ProgramFolder.h"
#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/EntryListModel.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"
#include "support/UnattendedUi.h"

// The whole start up to the entry list's first screen: the program folder
// made ready (the dictionary opened, checked and brought up to date), the
// run's context with its entry snapshot, and the list's first rows read as
// the first paint asks for them; beside the raw read of the same rows in the
// same iteration. The splash window's own second comes on top of this.

using namespace orv;

namespace {

void BM_StartToEntryList(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const QString folder = bench::sharedDictionary();
    auto previous = Ui::install(std::make_unique<test::UnattendedUi>(mb::OK));
    double rawSeconds = 0, startSeconds = 0, growth = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(bench::readEntriesRaw(folder + QStringLiteral("/Divi_2000.mdb")));
        const auto t1 = Clock::now();
        const double before = bench::residentMiB();
        {
            const FolderCheck check = prepareProgramFolder(folder);
            if (!check.ok) state.SkipWithError("the program folder was refused");
            AppContext ctx(folder);
            EntryListModel list(ctx.data().rsCommand1(), QStringLiteral("English"));
            for (int row = 0; row < std::min(40, list.rowCount()); ++row)
                benchmark::DoNotOptimize(list.data(list.index(row), Qt::DisplayRole));
            growth = std::max(growth, bench::residentMiB() - before);
        }
        const auto t2 = Clock::now();
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        startSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    Ui::install(std::move(previous));
    const double n = double(state.iterations());
    state.counters["entries"] = bench::benchEntries();
    state.counters["raw_ms"] = rawSeconds / n * 1000.0;
    state.counters["start_ms"] = startSeconds / n * 1000.0;
    state.counters["ratio"] = rawSeconds > 0 ? startSeconds / rawSeconds : 0.0;
    state.counters["start_MiB"] = growth;
}
BENCHMARK(BM_StartToEntryList)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

}  // namespace
