#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "DictionaryGenerator.h"
#include "ReverseTableGenerator.h"
#include "dictionary/TranslationPrompts.h"
#include "platform/Database.h"
#include "platform/Schema.h"
#include "platform/Ui.h"
#include "translation/IntoEnglishEngine.h"
#include "support/UnattendedUi.h"

// An automatic translation of a 30-word Yoruba sentence over a reverse
// dictionary of benchEntries() rows, beside the plain SQLite work the same
// candidates cost when rows are marked word by word with LIKE, read back by
// ptag and unmarked again.

using namespace orv;

namespace {

struct ReverseDictionary {
    QTemporaryDir dir;
    QString path;
    QString sentence;

    ReverseDictionary() {
        path = dir.path() + QStringLiteral("/Divi_2000.mdb");
        db::Connection c = db::Connection::open(path, db::Connection::Mode::ReadWriteCreate);
        db::ensureSchema(c);
        const int rows = bench::benchEntries();
        bench::generateReverseTables(c, rows);
        // Thirty words of two or three syllables, some held by the table as
        // words and phrases, all held inside longer ones.
        QRandomGenerator r(15);
        QStringList words;
        while (words.size() < 30) {
            const QStringList w =
                bench::reverseWord(Lang::Yoruba, 20 + int(r.bounded(std::min(rows, 8000) - 20))).split(u' ');
            words << w.first();
        }
        sentence = words.join(u' ') + QStringLiteral(".");
    }

    static const ReverseDictionary& shared() {
        static const ReverseDictionary d;
        return d;
    }
};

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

void BM_TranslateSentenceAutomatically(benchmark::State& state) {
    const ReverseDictionary& d = ReverseDictionary::shared();
    auto previous = Ui::install(std::make_unique<test::UnattendedUi>(mb::OK));
    Fields fields;
    test::UnattendedPrompts prompts;
    translation::IntoEnglishEngine engine(
        [&] { return std::make_shared<db::Connection>(db::Connection::open(d.path)); }, fields, ui(), prompts);
    for (auto _ : state) {
        fields.t1 = d.sentence;
        engine.translate(Lang::Yoruba, translation::Method::Automatic);
        benchmark::DoNotOptimize(fields.t2);
    }
    state.counters["rows"] = double(bench::benchEntries());
    state.counters["words"] = 30;
    Ui::install(std::move(previous));
}
BENCHMARK(BM_TranslateSentenceAutomatically)->Unit(benchmark::kMillisecond);

// The baseline: one LIKE statement per word marking rows, the marked rows
// read by ptag, and every mark cleared, with SQLite alone.
void BM_SqliteMarkWordByWord(benchmark::State& state) {
    const ReverseDictionary& d = ReverseDictionary::shared();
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
BENCHMARK(BM_SqliteMarkWordByWord)->Unit(benchmark::kMillisecond);

}  // namespace
