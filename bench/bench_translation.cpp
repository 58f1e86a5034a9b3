#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <memory>

#include "DictionaryGenerator.h"
#include "ReverseTableGenerator.h"
#include "dictionary/TranslationPrompts.h"
#include "platform/Database.h"
#include "platform/Schema.h"
#include "platform/Ui.h"
#include "translation/CandidateSource.h"
#include "translation/CandidateTagging.h"
#include "translation/IntoEnglishEngine.h"
#include "support/UnattendedUi.h"

// An automatic translation of a 30-word Yoruba sentence over a reverse
// dictionary of a tenth of, as many as and ten times benchEntries() rows
// (100,000 unless set: 10,000, 100,000 and 1,000,000), the candidates found
// through the indexes; beside it the same run over one read of the whole
// table (the way runs found their candidates before), and the plain SQLite
// work the same candidates cost when rows are marked word by word with LIKE,
// read back by ptag and unmarked again.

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
        bench::generateReverseTables(c, rows, Lang::Yoruba);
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

class Fields : public translation::TranslationView {
public:
    QString t1, t2;
    BusyCounter counter;
    QString text1() const override { return t1; }
    void setText1(const QString& text) override { t1 = text; }
    QString text2() const override { return t2; }
    void setText2(const QString& text) override { t2 = text; }
    QString engcapture() const override { return t1; }
    BusyCounter& busy() override { return counter; }
};

void translateSentence(benchmark::State& state, translation::CandidateSourceFactory candidates) {
    const int rows = int(state.range(0));
    const ReverseDictionary& d = ReverseDictionary::shared(rows);
    auto previous = Ui::install(std::make_unique<test::UnattendedUi>(mb::OK));
    Fields fields;
    test::UnattendedPrompts prompts;
    translation::IntoEnglishEngine engine(
        [&] { return std::make_shared<db::Connection>(db::Connection::open(d.path)); }, fields, ui(), prompts,
        std::move(candidates));
    for (auto _ : state) {
        fields.t1 = d.sentence;
        engine.translate(Lang::Yoruba, translation::Method::Automatic);
        benchmark::DoNotOptimize(fields.t2);
    }
    state.counters["rows"] = double(rows);
    state.counters["words"] = 30;
    Ui::install(std::move(previous));
}

void BM_TranslateSentenceAutomatically(benchmark::State& state) { translateSentence(state, {}); }
BENCHMARK(BM_TranslateSentenceAutomatically)->Apply(tableSizes)->Unit(benchmark::kMillisecond);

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
