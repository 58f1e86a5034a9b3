#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QStringList>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BenchMemory.h"
#include "DictionaryGenerator.h"
#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "mainwindow/MainState.h"
#include "dictionary/TranslationPrompts.h"
#include "platform/Database.h"
#include "platform/Ui.h"
#include "translation/FromEnglishTranslation.h"
#include "translation/TranslationAudio.h"
#include "support/UnattendedUi.h"

// English texts of 30, 300 and 3,000 words (a page) translated automatically
// into Yoruba over the generated dictionary, each beside the raw floor of the
// same work: every stretch of the text no longer than the longest English
// entry looked up once by a prepared statement on `English`.
// ORVANTI_BENCH_WORDS caps the longest text (default 3000).

using namespace orv;

namespace {

struct Run {
    Run() : ctx(bench::sharedDictionary()), previousUi(Ui::install(std::make_unique<test::UnattendedUi>(mb::OK))) {}
    ~Run() { Ui::install(std::move(previousUi)); }
    AppContext ctx;
    std::unique_ptr<Ui> previousUi;
};

QString databasePath() { return bench::sharedDictionary() + QStringLiteral("/Divi_2000.mdb"); }

int maxWords() {
    const QByteArray v = qgetenv("ORVANTI_BENCH_WORDS");
    const int n = v.isEmpty() ? 3000 : v.toInt();
    return n > 0 ? n : 3000;
}

// `n` words: the English of entries spread over the table, with words the
// dictionary lacks between them.
QString sentence(int n) {
    const db::Connection c = db::Connection::open(databasePath());
    const qint64 rows = c.scalar(QStringLiteral("SELECT count(*) FROM ENGYOR")).toLongLong();
    db::Statement byId = c.prepare(QStringLiteral("SELECT English FROM ENGYOR WHERE EngID = ?"));
    QStringList words;
    for (qint64 i = 1; words.size() < n; ++i) {
        byId.reset();
        byId.bind(1, 1 + (i * 7919) % rows);
        if (byId.step()) words << byId.text(0).split(u' ');
        if (words.size() < n) words << QStringLiteral("the");
    }
    return words.mid(0, n).join(u' ');
}

// The raw floor: the distinct stretches of one to `longest` words, each
// looked up once through the index on `English`, the columns a candidate
// needs read out.
long lookUpStretchesRaw(const db::Connection& c, const QString& text, int longest) {
    const QStringList words = text.toLower().split(u' ');
    std::set<std::string> stretches;
    for (qsizetype a = 0; a < words.size(); ++a) {
        std::string s;
        for (qsizetype b = a; b < words.size() && b < a + longest; ++b) {
            if (b > a) s += ' ';
            s += words[b].toStdString();
            stretches.insert(s);
        }
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(c.handle(),
                       "SELECT EngID, English, English_search, Yoruba, English_desc, ptag FROM ENGYOR WHERE English = ?",
                       -1, &st, nullptr);
    long hits = 0;
    for (const std::string& s : stretches) {
        sqlite3_bind_text(st, 1, s.data(), int(s.size()), SQLITE_STATIC);
        while (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(st, 3));
            ++hits;
        }
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return hits;
}

void BM_FromEnglishAutomatic(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int n = int(state.range(0));
    Run run;
    const QString input = sentence(n);
    BusyCounter busy;
    test::UnattendedPrompts prompts;
    translation::TranslationAudio audio(app().data(), app().programFolder(), app().state<MainState>());
    translation::FromEnglishTranslation engine(app().data(), prompts, ui(), busy, audio);
    const db::Connection raw = db::Connection::open(databasePath());
    const int longest =
        1 + raw.scalar(QStringLiteral("SELECT max(length(English) - length(replace(English, ' ', ''))) FROM ENGYOR"))
                .toInt();
    QString out;
    double rawSeconds = 0, runSeconds = 0, growth = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(lookUpStretchesRaw(raw, input, longest));
        const auto t1 = Clock::now();
        bench::resetPeakResident();
        const double before = bench::residentMiB();
        out = engine.translate(Lang::Yoruba, translation::Method::Automatic, input).value_or(QString());
        const auto t2 = Clock::now();
        growth = std::max(growth, bench::peakResidentMiB() - before);
        benchmark::DoNotOptimize(out);
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        runSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    const double iterations = double(state.iterations());
    state.counters["words"] = n;
    state.counters["missing"] = double(out.count(QStringLiteral(" *")) + (out.startsWith(u'*') ? 1 : 0));
    state.counters["raw_ms"] = rawSeconds / iterations * 1000.0;
    state.counters["translate_ms"] = runSeconds / iterations * 1000.0;
    state.counters["ratio"] = rawSeconds > 0 ? runSeconds / rawSeconds : 0.0;
    state.counters["peak_growth_MiB"] = growth;
}
BENCHMARK(BM_FromEnglishAutomatic)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int n : {30, 300, 3000})
            if (n <= maxWords()) b->Arg(n);
    });

}  // namespace
