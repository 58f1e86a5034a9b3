#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sqlite3.h>

#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <unordered_map>
#include <string>
#include <vector>

#include "BenchMemory.h"
#include "DictionaryGenerator.h"
#include "OrdinaryText.h"
#include "app/SampleDictionary.h"
#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "mainwindow/MainState.h"
#include "dictionary/TranslationPrompts.h"
#include "platform/Database.h"
#include "platform/Ui.h"
#include "platform/VbText.h"
#include "translation/FromEnglishTranslation.h"
#include "translation/PunctuationMarkerWords.h"
#include "translation/PunctuationTokens.h"
#include "translation/TranslationAudio.h"
#include "support/UnattendedUi.h"

// English texts of 30, 300 and 3,000 words (a page) translated automatically
// into Yoruba over the generated dictionary, each beside the raw floor of the
// same work: every stretch of the text no longer than the longest English
// entry looked up once by a prepared statement on `English`.
// ORVANTI_BENCH_WORDS caps the longest text (default 3000).
//
// Ordinary text: 3,000 and 10,000 words in which about a third have no
// entry, with punctuation, as the translation field hands them over (signs
// as marker words, lower case), over the 128-entry sample and over the
// sample among ORVANTI_BENCH_ENTRIES (else 100,000) generated entries. Each
// run stands beside two floors: the marks written in one pass over the
// text's words with a hash-set look-up of the dictionary's English words
// (the set read beforehand), and the stretch look-ups above.

using namespace orv;

namespace {

struct Run {
    explicit Run(const QString& folder = bench::sharedDictionary())
        : ctx(folder), previousUi(Ui::install(std::make_unique<test::UnattendedUi>(mb::OK))) {}
    ~Run() { Ui::install(std::move(previousUi)); }
    AppContext ctx;
    std::unique_ptr<Ui> previousUi;
};

QString databasePath(const QString& folder = bench::sharedDictionary()) {
    return folder + QStringLiteral("/Divi_2000.mdb");
}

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
// needs read out, all in one read transaction as the engine's look-ups are.
long lookUpStretchesRaw(const db::Connection& c, const QString& text, int longest) {
    const QStringList words = text.toLower().split(u' ', Qt::SkipEmptyParts);
    std::set<std::string> stretches;
    for (qsizetype a = 0; a < words.size(); ++a) {
        std::string s;
        for (qsizetype b = a; b < words.size() && b < a + longest; ++b) {
            if (b > a) s += ' ';
            s += words[b].toStdString();
            stretches.insert(s);
        }
    }
    sqlite3_exec(c.handle(), "BEGIN", nullptr, nullptr, nullptr);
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
    sqlite3_exec(c.handle(), "COMMIT", nullptr, nullptr, nullptr);
    return hits;
}

int longestEntry(const db::Connection& c) {
    return 1 +
           c.scalar(QStringLiteral("SELECT max(length(English) - length(replace(English, ' ', ''))) FROM ENGYOR")).toInt();
}

// The main window's engine from English, and one automatic run of it into
// Yoruba timed, with how far the process's resident memory rose over it.
struct Translator {
    BusyCounter busy;
    test::UnattendedPrompts prompts;
    translation::TranslationAudio audio{app().data(), app().programFolder(), app().state<MainState>()};
    translation::FromEnglishTranslation engine{app().data(), prompts, ui(), busy, audio};
    QString out;             // the last run's output
    double peakGrowth = 0;  // MiB, the most over all runs

    double timedRun(const QString& input) {
        // Memory freed before the run goes back to the system, so that what
        // the run takes shows as growth instead of reusing it unseen.
        malloc_trim(0);
        bench::resetPeakResident();
        const double before = bench::residentMiB();
        const auto t0 = std::chrono::steady_clock::now();
        out = engine.translate(Lang::Yoruba, translation::Method::Automatic, input).value_or(QString());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        peakGrowth = std::max(peakGrowth, bench::peakResidentMiB() - before);
        benchmark::DoNotOptimize(out);
        return seconds;
    }
    // Words the output marks as not in the dictionary.
    double marked() const { return double(out.count(QStringLiteral(" *")) + (out.startsWith(u'*') ? 1 : 0)); }
};

void BM_FromEnglishAutomatic(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int n = int(state.range(0));
    Run run;
    const QString input = sentence(n);
    Translator translator;
    const db::Connection raw = db::Connection::open(databasePath());
    const int longest = longestEntry(raw);
    double rawSeconds = 0, runSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(lookUpStretchesRaw(raw, input, longest));
        rawSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        const double seconds = translator.timedRun(input);
        runSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const double iterations = double(state.iterations());
    state.counters["words"] = n;
    state.counters["missing"] = translator.marked();
    state.counters["raw_ms"] = rawSeconds / iterations * 1000.0;
    state.counters["translate_ms"] = runSeconds / iterations * 1000.0;
    state.counters["ratio"] = rawSeconds > 0 ? runSeconds / rawSeconds : 0.0;
    state.counters["peak_growth_MiB"] = translator.peakGrowth;
}
BENCHMARK(BM_FromEnglishAutomatic)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int n : {30, 300, 3000})
            if (n <= maxWords()) b->Arg(n);
    });

// ---- ordinary text ----------------------------------------------------------

QList<SampleEntry> sampleEntries() {
    ensureSeedResources();
    QFile f(QStringLiteral(":/seed/sample_dictionary.tsv"));
    f.open(QIODevice::ReadOnly);
    return parseSampleDictionary(f.readAll());
}

// The sample alone (0), or the sample among generated entries (1).
QString ordinaryDictionary(int which) {
    static QTemporaryDir dirs[2];
    static bool made[2] = {false, false};
    const QString folder = dirs[which].path();
    if (!made[which]) {
        made[which] = true;
        bench::generateDictionary(folder, which == 0 ? 0 : bench::benchEntries());
        const db::Connection c = db::Connection::open(databasePath(folder));
        insertEntries(c, sampleEntries());
    }
    return folder;
}

// `n` words of running text: two words in three from the sample's English
// (whole entries, phrases included), one in three a name or misspelling
// from a few hundred, and now and then a comma, full stop, question mark,
// brackets or quotes. As the translation field hands it over: the signs of
// its own rules as marker words, lower case.
QString ordinaryText(int n) {
    QStringList english;
    for (const SampleEntry& e : sampleEntries())
        if (!e.English.contains(u'?') && !e.English.contains(u'.')) english << e.English;
    QRandomGenerator r(31);
    QStringList words;
    while (words.size() < n) {
        QString w;
        if (r.bounded(3) == 0)
            w = QStringLiteral("zorv") + QString::number(r.bounded(400), 36);
        else
            w = english[int(r.bounded(english.size()))];
        switch (r.bounded(16)) {
        case 0: w += u','; break;
        case 1: w += u'.'; break;
        case 2: w += u'?'; break;
        case 3: w = u'(' + w + u')'; break;
        case 4: w = u'"' + w + u'"'; break;
        default: break;
        }
        words << w.split(u' ');
    }
    const QString typed = words.mid(0, n).join(u' ');
    return vb::LCase(translation::PunctuationMarkerWords::toWords(typed));
}

// The marks floor: every word of the text looked up once in a hash set of
// the dictionary's English words, and the text written out with "*" before
// the words that have none.
QString markRaw(const QSet<QString>& english, const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QStringView w : QStringView(text).split(u' ', Qt::SkipEmptyParts)) {
        const bool exempt = translation::PunctuationMarkerWords::isMarkerWord(w) ||
                            translation::PunctuationTokens::isNonWordToken(w);
        if (!exempt && !english.contains(w.toString())) out += u'*';
        out += w;
        out += u' ';
    }
    return out;
}

// Seconds over all iterations: the two floors and the run.
struct Seconds {
    double mark = 0;
    double lookUp = 0;
    double run = 0;
};

// A run's counters beside its two floors, each per iteration.
void reportBesideFloors(benchmark::State& state, int n, double entries, const Translator& translator,
                        const Seconds& s) {
    const double iterations = double(state.iterations());
    state.counters["entries"] = entries;
    state.counters["words"] = n;
    state.counters["marked"] = translator.marked();
    state.counters["mark_floor_ms"] = s.mark / iterations * 1000.0;
    state.counters["lookup_floor_ms"] = s.lookUp / iterations * 1000.0;
    state.counters["translate_ms"] = s.run / iterations * 1000.0;
    state.counters["us_per_word"] = s.run / iterations / n * 1e6;
    state.counters["ratio"] = s.mark + s.lookUp > 0 ? s.run / (s.mark + s.lookUp) : 0.0;
    state.counters["peak_growth_MiB"] = translator.peakGrowth;
}

// `input` translated over the dictionary of the program folder `folder`,
// beside the marks floor and the stretch look-ups floor, in each iteration.
void translateBesideFloors(benchmark::State& state, const QString& folder, const QString& input, int n) {
    using Clock = std::chrono::steady_clock;
    Run run(folder);
    Translator translator;
    const db::Connection raw = db::Connection::open(databasePath(folder));
    const int longest = longestEntry(raw);
    QSet<QString> english;
    {
        db::Statement all = raw.prepare(QStringLiteral("SELECT English FROM ENGYOR"));
        while (all.step()) english.insert(all.text(0));
    }
    double markSeconds = 0, lookUpSeconds = 0, runSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(markRaw(english, input));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(lookUpStretchesRaw(raw, input, longest));
        const auto t2 = Clock::now();
        markSeconds += std::chrono::duration<double>(t1 - t0).count();
        lookUpSeconds += std::chrono::duration<double>(t2 - t1).count();
        const double seconds = translator.timedRun(input);
        runSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    reportBesideFloors(state, n, double(english.size()), translator, {markSeconds, lookUpSeconds, runSeconds});
}

void BM_FromEnglishOrdinaryText(benchmark::State& state) {
    const int n = int(state.range(1));
    translateBesideFloors(state, ordinaryDictionary(int(state.range(0))), ordinaryText(n), n);
}
BENCHMARK(BM_FromEnglishOrdinaryText)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->ArgNames({"large", "words"})
    ->ArgsProduct({{0, 1}, {3000, 10000}});

// ---- prose over a dictionary built from prose ------------------------------

// Pasted prose of 1,000 to 30,000 words (names, numbers, quotes, brackets,
// words no dictionary holds) translated automatically into Yoruba over the
// sample and ORVANTI_BENCH_ENTRIES (else 100,000) entries made of the words,
// pairs and triples of other prose: the text meets thousands of entries, and
// every replacement brings in text the next look-ups meet.
//
// The same page goes, in the same iteration, over that dictionary with 60
// whole sentences added (10 to 80 words, 40 of them stretches of the page's
// own prose, so that a longer page meets more of them), as a dictionary
// that keeps sentences and lines of dialogue does: what a long entry costs
// shows as the ratio of the two runs' time and peak memory. Beside them two
// floors on the dictionary with the sentences: the marks in one pass with a
// hash set, and the stretches that can be entries (each extended word by
// word only while some English begins with it) each looked up once.

constexpr int kLongestPage = 30000;

QString proseInput(int n, quint32 seed = 1) {
    return vb::LCase(translation::PunctuationMarkerWords::toWords(bench::ordinaryProse(n, seed)));
}

// A page as a translation run holds it: signs as marker words or tokens,
// lower case.
QString heldText(const QString& input) { return vb::LCase(translation::PunctuationTokens::workingPass(input)); }

// The stretch of `held` that runs over `count` words from word `first`,
// with the blanks between them as they stand; as long as there is.
QString wordsOf(QStringView held, int first, int count) {
    qsizetype start = -1;
    int word = 0;
    for (qsizetype i = 0; i < held.size(); ++i) {
        if (held[i] == u' ' || (i > 0 && held[i - 1] != u' ')) continue;
        if (word == first) start = i;
        if (word == first + count) return held.mid(start, i - start).trimmed().toString();
        ++word;
    }
    return start < 0 ? QString() : held.mid(start).trimmed().toString();
}

// 60 sentences of 10 to 80 words, eight of them 80 long, as a run holds
// them: 40 stretches of the benchmark's prose beginning ever further in (a
// longer page meets more of them), 20 of prose it never translates.
QStringList sentenceEntries() {
    const QString own = heldText(proseInput(kLongestPage));
    const QString other = heldText(proseInput(kLongestPage, 9));
    QStringList out;
    for (int i = 0; i < 60; ++i) {
        const int length = i % 10 == 3 ? 80 : 10 + (i * 37) % 71;
        const QString s = i < 40 ? wordsOf(own, 19 * i * i, length) : wordsOf(other, 1000 * (i - 40) + 7, length);
        if (!s.isEmpty() && !out.contains(s)) out << s;
    }
    return out;
}

const QString& proseDictionary(bool sentences) {
    static QTemporaryDir dirs[2];
    static QString folders[2];
    const int which = sentences ? 1 : 0;
    if (folders[which].isEmpty()) {
        folders[which] = dirs[which].path();
        bench::generateProseDictionary(folders[which], bench::benchEntries(),
                                       sentences ? sentenceEntries() : QStringList());
    }
    return folders[which];
}

// The raw floor of the look-ups: from each word of the page, the stretch
// grows word by word while some English begins with it and a blank (one
// probe of the index on `English`), and each distinct stretch is looked up
// once by equality, the columns a candidate needs read out; all in one read
// transaction, as the engine's look-ups are.
long lookUpEntryStretchesRaw(const db::Connection& c, const QStringList& words) {
    sqlite3_exec(c.handle(), "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* equal = nullptr;
    sqlite3_prepare_v2(c.handle(),
                       "SELECT EngID, English, English_search, Yoruba, English_desc, ptag FROM ENGYOR WHERE English = ?",
                       -1, &equal, nullptr);
    sqlite3_stmt* longer = nullptr;
    sqlite3_prepare_v2(c.handle(), "SELECT 1 FROM ENGYOR WHERE English > ?1 AND English < ?1 || '!' LIMIT 1", -1,
                       &longer, nullptr);
    std::vector<std::string> utf8;
    utf8.reserve(size_t(words.size()));
    for (const QString& w : words) utf8.push_back(w.toStdString());
    std::unordered_map<std::string, bool> goesOn;  // every stretch looked up, and whether an English goes on
    long hits = 0;
    for (size_t a = 0; a < utf8.size(); ++a) {
        std::string s;
        for (size_t b = a; b < utf8.size(); ++b) {
            if (b > a) s += ' ';
            s += utf8[b];
            auto [at, isNew] = goesOn.try_emplace(s, false);
            if (isNew) {
                sqlite3_bind_text(equal, 1, s.data(), int(s.size()), SQLITE_STATIC);
                while (sqlite3_step(equal) == SQLITE_ROW) {
                    benchmark::DoNotOptimize(sqlite3_column_text(equal, 3));
                    ++hits;
                }
                sqlite3_reset(equal);
                sqlite3_bind_text(longer, 1, s.data(), int(s.size()), SQLITE_STATIC);
                at->second = sqlite3_step(longer) == SQLITE_ROW;
                sqlite3_reset(longer);
            }
            if (!at->second) break;
        }
    }
    sqlite3_finalize(equal);
    sqlite3_finalize(longer);
    sqlite3_exec(c.handle(), "COMMIT", nullptr, nullptr, nullptr);
    return hits;
}

// One program context and translator per dictionary, both alive for the
// whole benchmark; each translator keeps the data of the context it was
// made in.
struct ProsePair {
    ProsePair()
        : previousUi(Ui::install(std::make_unique<test::UnattendedUi>(mb::OK))),
          shortCtx(proseDictionary(false)),
          shortOnes(std::make_unique<Translator>()),
          sentenceCtx(proseDictionary(true)),
          withSentences(std::make_unique<Translator>()) {}
    ~ProsePair() {
        withSentences.reset();
        shortOnes.reset();
        Ui::install(std::move(previousUi));
    }
    std::unique_ptr<Ui> previousUi;
    AppContext shortCtx;
    std::unique_ptr<Translator> shortOnes;
    AppContext sentenceCtx;  // current from here on
    std::unique_ptr<Translator> withSentences;
};

void BM_FromEnglishProse(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int n = int(state.range(0));
    const QString input = proseInput(n);
    const QString held = heldText(input);
    const QStringList words = held.split(u' ', Qt::SkipEmptyParts);
    ProsePair pair;
    const QStringList sentences = sentenceEntries();
    const db::Connection raw = db::Connection::open(databasePath(proseDictionary(true)));
    QSet<QString> english;
    {
        db::Statement all = raw.prepare(QStringLiteral("SELECT English FROM ENGYOR"));
        while (all.step()) english.insert(all.text(0));
    }
    double markSeconds = 0, lookUpSeconds = 0, runSeconds = 0, shortSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(markRaw(english, input));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(lookUpEntryStretchesRaw(raw, words));
        const auto t2 = Clock::now();
        markSeconds += std::chrono::duration<double>(t1 - t0).count();
        lookUpSeconds += std::chrono::duration<double>(t2 - t1).count();
        shortSeconds += pair.shortOnes->timedRun(input);
        const double seconds = pair.withSentences->timedRun(input);
        runSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const Translator& t = *pair.withSentences;
    const Translator& s = *pair.shortOnes;
    reportBesideFloors(state, n, double(english.size()), t, {markSeconds, lookUpSeconds, runSeconds});
    // The same page without the sentence entries.
    state.counters["short_ms"] = shortSeconds / double(state.iterations()) * 1000.0;
    state.counters["short_peak_growth_MiB"] = s.peakGrowth;
    state.counters["time_vs_short"] = shortSeconds > 0 ? runSeconds / shortSeconds : 0.0;
    state.counters["memory_vs_short"] = s.peakGrowth > 0 ? t.peakGrowth / s.peakGrowth : 0.0;
    // How many of the sentence entries the page holds.
    const QString between = u' ' + held + u' ';
    state.counters["sentences_met"] = double(std::count_if(sentences.begin(), sentences.end(), [&](const QString& e) {
        return between.contains(u' ' + e + u' ');
    }));
}
BENCHMARK(BM_FromEnglishProse)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->ArgName("words")
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(kLongestPage);

}  // namespace
