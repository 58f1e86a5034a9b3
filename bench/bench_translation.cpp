#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "DictionaryGenerator.h"
#include "ReverseTableGenerator.h"
#include "dictionary/TranslationPrompts.h"
#include "platform/Database.h"
#include "platform/Schema.h"
#include "platform/Ui.h"
#include "translation/CandidateSource.h"
#include "translation/CandidateTagging.h"
#include "translation/IntoEnglishEngine.h"
#include "app/TranslationTranscript.h"
#include "support/UnattendedUi.h"

// An automatic translation of a 30-word Yoruba sentence over a reverse
// dictionary of a tenth of, as many as and ten times benchEntries() rows
// (100,000 unless set: 10,000, 100,000 and 1,000,000), the candidates found
// through the indexes; beside it the same run over one read of the whole
// table (the way runs found their candidates before), and the plain SQLite
// work the same candidates cost when rows are marked word by word with LIKE,
// read back by ptag and unmarked again.
//
// A user translates sentence after sentence in the same window, whose engine
// keeps its connection between runs: that is what the repeated runs measure,
// and what BM_TranslateSentenceAcrossSizes holds side by side at the three
// sizes in the same iterations, with the ratios of the goal (each size's time
// over the time at benchEntries() rows). The first sentence after the
// program opened its dictionary opens the connection, reads its pages cold
// and looks for marks an older version may have left, through their index:
// BM_TranslateSentenceFirstRun gives that figure with the opening in it. The
// main window opens that connection, and reads the schema on it, while its
// method question waits for the user (IntoEnglishEngine::openAhead);
// BM_FirstAndInteractiveAcrossSizes holds the first sentence so, and an
// interactive run, beside a later automatic sentence at each size.

using namespace orv;

namespace {

struct ReverseDictionary {
    QTemporaryDir dir;
    QString path;
    QString sentence;

    explicit ReverseDictionary(int rows) {
        path = dir.path() + QStringLiteral("/Divi_2000.mdb");
        db::Connection c = db::Connection::open(path, db::Connection::Mode::ReadWriteCreate);
        db::ensureSchema(c);
        // In write-ahead mode, as the program keeps its dictionary.
        c.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        bench::generateReverseTables(c, rows, Lang::Yoruba);
        c.scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        // Thirty words of two or three syllables, some held by the table as
        // words and phrases, all held inside longer ones: the same sentence
        // at every size.
        QRandomGenerator r(15);
        QStringList words;
        const int range = std::min(bench::benchEntries() / 10, 8000);
        while (words.size() < 30) {
            const QStringList w = bench::reverseWord(Lang::Yoruba, 20 + int(r.bounded(range - 20))).split(u' ');
            words << w.first();
        }
        sentence = words.join(u' ') + QStringLiteral(".");
    }

    // One dictionary per size, made when first asked for.
    static const ReverseDictionary& shared(int rows) {
        static std::map<int, std::unique_ptr<ReverseDictionary>> made;
        auto& d = made[rows];
        if (!d) d = std::make_unique<ReverseDictionary>(rows);
        return *d;
    }
};

void tableSizes(benchmark::internal::Benchmark* b) {
    const int n = bench::benchEntries();
    b->Arg(n / 10)->Arg(n)->Arg(n * 10);
}

// The interactive run's questions answered by script: every notice read at
// once, the first meaning chosen wherever meanings are offered.
class ScriptedPrompts : public TranslationPrompts {
public:
    void info(const QString&, const PromptAudio&) override { ++notices; }
    std::optional<QString> choice(const QString&, const PromptAudio&) override {
        ++choices;
        return QStringLiteral("1");
    }
    long notices = 0, choices = 0;
};

// One window's engine over the dictionary of `rows` rows, with its fields,
// and the program's prompts answered by script.
struct SentenceRun {
    const ReverseDictionary& d;
    test::TranscriptFields fields;
    ScriptedPrompts prompts;
    translation::IntoEnglishEngine engine;

    explicit SentenceRun(int rows, translation::CandidateSourceFactory candidates = {})
        : d(ReverseDictionary::shared(rows)),
          engine([path = d.path] { return std::make_shared<db::Connection>(db::Connection::open(path)); }, fields, ui(),
                 prompts, std::move(candidates)) {}

    void once(translation::Method method = translation::Method::Automatic) {
        fields.t1 = fields.capture = d.sentence;
        engine.translate(Lang::Yoruba, method);
        benchmark::DoNotOptimize(fields.t2);
    }
};

void translateSentence(benchmark::State& state, translation::CandidateSourceFactory candidates) {
    const int rows = int(state.range(0));
    auto previous = Ui::install(std::make_unique<test::UnattendedUi>(mb::OK));
    SentenceRun run(rows, std::move(candidates));
    run.once();
    for (auto _ : state) run.once();
    state.counters["rows"] = double(rows);
    state.counters["words"] = 30;
    Ui::install(std::move(previous));
}

void BM_TranslateSentenceAutomatically(benchmark::State& state) { translateSentence(state, {}); }
BENCHMARK(BM_TranslateSentenceAutomatically)->Apply(tableSizes)->Unit(benchmark::kMillisecond);

// The first sentence after the dictionary was opened: a new engine, so a new
// connection whose cache holds nothing yet.
void BM_TranslateSentenceFirstRun(benchmark::State& state) {
    const int rows = int(state.range(0));
    auto previous = Ui::install(std::make_unique<test::UnattendedUi>(mb::OK));
    ReverseDictionary::shared(rows);
    for (auto _ : state) SentenceRun(rows).once();
    state.counters["rows"] = double(rows);
    Ui::install(std::move(previous));
}
BENCHMARK(BM_TranslateSentenceFirstRun)->Apply(tableSizes)->Unit(benchmark::kMillisecond);

// The three sizes in the same iterations, one window's engine each, so that
// the ratios the goal sets (within 1.5x of the figure at benchEntries() rows)
// come from one run on one machine load. The time shown is the largest
// dictionary's.
void BM_TranslateSentenceAcrossSizes(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int n = bench::benchEntries();
    auto previous = Ui::install(std::make_unique<test::UnattendedUi>(mb::OK));
    SentenceRun small(n / 10), middle(n), large(n * 10);
    // Each window has translated once already: the first run's one-time
    // work is BM_TranslateSentenceFirstRun's figure.
    for (SentenceRun* run : {&small, &middle, &large}) run->once();
    double seconds[3] = {0, 0, 0};
    for (auto _ : state) {
        SentenceRun* runs[3] = {&small, &middle, &large};
        double last = 0;
        for (int i = 0; i < 3; ++i) {
            const auto t0 = Clock::now();
            runs[i]->once();
            last = std::chrono::duration<double>(Clock::now() - t0).count();
            seconds[i] += last;
        }
        state.SetIterationTime(last);
    }
    const double it = double(state.iterations());
    state.counters["tenth_ms"] = seconds[0] / it * 1000.0;
    state.counters["same_ms"] = seconds[1] / it * 1000.0;
    state.counters["tenfold_ms"] = seconds[2] / it * 1000.0;
    state.counters["ratio_tenth"] = seconds[1] > 0 ? seconds[0] / seconds[1] : 0.0;
    state.counters["ratio_tenfold"] = seconds[1] > 0 ? seconds[2] / seconds[1] : 0.0;
    Ui::install(std::move(previous));
}
BENCHMARK(BM_TranslateSentenceAcrossSizes)->Unit(benchmark::kMillisecond)->UseManualTime();

// At each of the three sizes, in the same iterations: a later automatic
// sentence of a window's engine; the first sentence of a new engine (a new
// connection with nothing in its cache, the marks looked for), its opening
// done ahead as the window does it while its question waits; and an
// interactive run of the same sentence on a window's engine, every word
// checked and every question answered by script. The goal holds the first
// sentence and the interactive run within 1.5x the later automatic sentence
// (`first_*` and `interactive_*`, each over `auto_*` of its size). The
// opening ahead is timed apart (`ahead_ms_*`), and `opened_first_*` is the
// first sentence with its opening, over the same `auto_*`. The time shown is
// the largest dictionary's first sentence.
void BM_FirstAndInteractiveAcrossSizes(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    using translation::Method;
    const int n = bench::benchEntries();
    const int sizes[3] = {n / 10, n, n * 10};
    const char* names[3] = {"tenth", "same", "tenfold"};
    auto previous = Ui::install(std::make_unique<test::UnattendedUi>(mb::OK));
    std::unique_ptr<SentenceRun> automatic[3], interactive[3];
    for (int i = 0; i < 3; ++i) {
        automatic[i] = std::make_unique<SentenceRun>(sizes[i]);
        interactive[i] = std::make_unique<SentenceRun>(sizes[i]);
        automatic[i]->once();
        interactive[i]->once(Method::Interactive);
    }
    auto timed = [](auto&& work) {
        const auto t0 = Clock::now();
        work();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    double autoSeconds[3] = {}, aheadSeconds[3] = {}, firstSeconds[3] = {}, interactiveSeconds[3] = {};
    for (auto _ : state) {
        double last = 0;
        for (int i = 0; i < 3; ++i) {
            autoSeconds[i] += timed([&] { automatic[i]->once(); });
            // The window's engine is made, and later closed, apart from
            // its first sentence.
            std::optional<SentenceRun> fresh(std::in_place, sizes[i]);
            aheadSeconds[i] += timed([&] { fresh->engine.openAhead(); });
            last = timed([&] { fresh->once(); });
            fresh.reset();
            firstSeconds[i] += last;
            interactiveSeconds[i] += timed([&] { interactive[i]->once(Method::Interactive); });
        }
        state.SetIterationTime(last);
    }
    const double it = double(state.iterations());
    for (int i = 0; i < 3; ++i) {
        const std::string size = names[i];
        state.counters["auto_ms_" + size] = autoSeconds[i] / it * 1000.0;
        state.counters["ahead_ms_" + size] = aheadSeconds[i] / it * 1000.0;
        state.counters["first_" + size] = firstSeconds[i] / autoSeconds[i];
        state.counters["opened_first_" + size] = (aheadSeconds[i] + firstSeconds[i]) / autoSeconds[i];
        state.counters["interactive_" + size] = interactiveSeconds[i] / autoSeconds[i];
    }
    state.counters["notices"] = double(interactive[1]->prompts.notices / long(it + 1));
    state.counters["choices"] = double(interactive[1]->prompts.choices / long(it + 1));
    Ui::install(std::move(previous));
}
BENCHMARK(BM_FirstAndInteractiveAcrossSizes)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_TranslateSentenceOverWholeTableRead(benchmark::State& state) {
    translateSentence(state, [](const db::Connection& c, const LanguageInfo& l, const QStringList& words) {
        return std::make_unique<translation::ListedCandidates>(
            translation::CandidateTagging(c, l).scan(words).candidates);
    });
}
BENCHMARK(BM_TranslateSentenceOverWholeTableRead)->Apply(tableSizes)->Unit(benchmark::kMillisecond);

// The baseline: one LIKE statement per word marking rows, the marked rows
// read by ptag, and every mark cleared, with SQLite alone.
void BM_SqliteMarkWordByWord(benchmark::State& state) {
    const ReverseDictionary& d = ReverseDictionary::shared(int(state.range(0)));
    const QStringList words = QString(d.sentence).remove(u'.').split(u' ');
    long candidates = 0;
    for (auto _ : state) {
        const db::Connection c = db::Connection::open(d.path);
        for (const QString& w : words)
            c.exec(QStringLiteral("UPDATE Yoruba_reverse SET searchtag = 'tagged' WHERE Yoruba_original LIKE ?1 OR "
                                  "Yoruba_no_ascent LIKE ?1"),
                   {u'%' + w + u'%'});
        db::Statement st =
            c.prepare(QStringLiteral("SELECT * FROM Yoruba_reverse WHERE searchtag = 'tagged' ORDER BY ptag DESC"));
        candidates = 0;
        while (st.step()) {
            benchmark::DoNotOptimize(st.text(2));
            ++candidates;
        }
        c.exec(QStringLiteral("UPDATE Yoruba_reverse SET searchtag = ' '"));
    }
    state.counters["candidates"] = double(candidates);
}
BENCHMARK(BM_SqliteMarkWordByWord)->Apply(tableSizes)->Unit(benchmark::kMillisecond);

}  // namespace
