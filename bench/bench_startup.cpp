#include <benchmark/benchmark.h>

#include <QFile>
#include <chrono>

#include "DictionaryGenerator.h"
#include "platform/PageCheck.h"
#include "platform/SchemaCheck.h"

using namespace orv;

namespace {

QString dictionaryFile() { return bench::sharedDictionary() + QStringLiteral("/Divi_2000.mdb"); }

// The whole check before the dictionary is used: every page read once, every
// table and column looked up. A start runs it before the first window only
// for a file that must be written to be opened (an older format, or not in
// write-ahead mode).
void BM_CheckDictionaryFile(benchmark::State& state) {
    const QString path = dictionaryFile();
    for (auto _ : state) {
        const QString problem = db::checkDictionaryFile(path);
        if (!problem.isEmpty()) state.SkipWithError(problem.toStdString().c_str());
        benchmark::DoNotOptimize(problem);
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_CheckDictionaryFile)->Unit(benchmark::kMillisecond);

qint64 readFileRaw(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    qint64 total = 0;
    static char buf[64 * 1024];
    for (qint64 n; (n = f.read(buf, sizeof buf)) > 0;) total += n;
    return total;
}

// What a start waits for before its splash window, beside a raw read of the
// same file in the same iteration: the header, every table and column, and
// the start of the page check on its own thread. `ratio` is the start's part
// over the raw read; `pages_ms` is the page check the splash's second then
// covers (its verdict is awaited outside the timing, before the next round).
void BM_StartupFileCheckVsRaw(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const QString path = dictionaryFile();
    if (!db::opensWithoutWriting(path)) state.SkipWithError("the dictionary would be written when opened");
    double rawSeconds = 0, startSeconds = 0, pageSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(readFileRaw(path));
        const auto t1 = Clock::now();
        const QString problem = db::checkDictionaryShape(path);
        db::PageCheck pages(path);
        const auto t2 = Clock::now();
        if (!problem.isEmpty() || !pages.verdict().isEmpty()) state.SkipWithError("the dictionary was refused");
        const auto t3 = Clock::now();
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        startSeconds += std::chrono::duration<double>(t2 - t1).count();
        pageSeconds += std::chrono::duration<double>(t3 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    const double n = double(state.iterations());
    state.counters["raw_ms"] = rawSeconds / n * 1000.0;
    state.counters["start_ms"] = startSeconds / n * 1000.0;
    state.counters["pages_ms"] = pageSeconds / n * 1000.0;
    state.counters["ratio"] = rawSeconds > 0 ? startSeconds / rawSeconds : 0.0;
}
BENCHMARK(BM_StartupFileCheckVsRaw)->Unit(benchmark::kMillisecond)->UseManualTime();

// Baseline: reading the same file's bytes once, with nothing checked.
void BM_ReadDictionaryFileRaw(benchmark::State& state) {
    const QString path = dictionaryFile();
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        qint64 total = 0;
        char buf[64 * 1024];
        for (qint64 n; (n = f.read(buf, sizeof buf)) > 0;) total += n;
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_ReadDictionaryFileRaw)->Unit(benchmark::kMillisecond);

}  // namespace
