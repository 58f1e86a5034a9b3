#include <benchmark/benchmark.h>

#include <QFile>

#include "DictionaryGenerator.h"
#include "platform/SchemaCheck.h"

using namespace orv;

namespace {

QString dictionaryFile() { return bench::sharedDictionary() + QStringLiteral("/Divi_2000.mdb"); }

// The check every start makes before the dictionary is used: every page
// read once, every table and column looked up.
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
