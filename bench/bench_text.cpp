#include <benchmark/benchmark.h>

#include <QFile>
#include <QRegularExpression>
#include <utility>
#include <vector>

#include "app/SampleDictionary.h"
#include "dictionary/Languages.h"
#include "DictionaryGenerator.h"
#include "platform/VbText.h"
#include "text/Fold.h"
#include "text/SearchKeys.h"

// Folding and key building over as many words and phrases as the benchmarks
// have entries (ORVANTI_BENCH_ENTRIES, else 100,000), taken from the sample
// dictionary's alternatives in all four keyed languages (so most of them carry
// Yoruba, Igbo or Hausa letters) and repeated to the count.

namespace {

const std::vector<std::pair<orv::Lang, QString>>& words() {
    static const std::vector<std::pair<orv::Lang, QString>> all = [] {
        orv::ensureSeedResources();
        QFile f(QStringLiteral(":/seed/sample_dictionary.tsv"));
        f.open(QIODevice::ReadOnly);
        const QList<orv::SampleEntry> sample = orv::parseSampleDictionary(f.readAll());
        static const QRegularExpression tag(QStringLiteral("<\\d+\\.\\d+>"));
        std::vector<std::pair<orv::Lang, QString>> distinct;
        for (const orv::SampleEntry& e : sample) {
            distinct.emplace_back(orv::Lang::English, e.English);
            const std::pair<orv::Lang, const QString*> texts[] = {
                {orv::Lang::Yoruba, &e.Yoruba}, {orv::Lang::Ibo, &e.Ibo}, {orv::Lang::Hausa, &e.Hausa}};
            for (const auto& [lang, text] : texts)
                for (const QString& alt : text->split(tag, Qt::SkipEmptyParts))
                    if (const QString w = orv::vb::Trim(alt); !w.isEmpty()) distinct.emplace_back(lang, w);
        }
        std::vector<std::pair<orv::Lang, QString>> out;
        const int count = orv::bench::benchEntries();
        out.reserve(size_t(count));
        for (int i = 0; i < count; ++i) out.push_back(distinct[size_t(i) % distinct.size()]);
        return out;
    }();
    return all;
}

void BM_FoldMainTable(benchmark::State& state) {
    const auto& ws = words();
    for (auto _ : state)
        for (const auto& [lang, w] : ws) benchmark::DoNotOptimize(orv::text::fold(w, orv::text::FoldTable::Main));
    state.SetItemsProcessed(state.iterations() * qint64(ws.size()));
}
BENCHMARK(BM_FoldMainTable)->Unit(benchmark::kMillisecond);

void BM_NoAccentKey(benchmark::State& state) {
    const auto& ws = words();
    for (auto _ : state)
        for (const auto& [lang, w] : ws) benchmark::DoNotOptimize(orv::text::noAccentKey(w));
    state.SetItemsProcessed(state.iterations() * qint64(ws.size()));
}
BENCHMARK(BM_NoAccentKey)->Unit(benchmark::kMillisecond);

// The stored search key of each word in its own language.
void BM_SearchKey(benchmark::State& state) {
    const auto& ws = words();
    for (auto _ : state)
        for (const auto& [lang, w] : ws) benchmark::DoNotOptimize(orv::text::searchKeyFor(lang, w));
    state.SetItemsProcessed(state.iterations() * qint64(ws.size()));
}
BENCHMARK(BM_SearchKey)->Unit(benchmark::kMillisecond);

}  // namespace
