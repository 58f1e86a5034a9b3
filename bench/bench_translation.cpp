#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <memory>

#include "DictionaryGenerator.h"
#include "dictionary/TranslationPrompts.h"
#include "platform/Database.h"
#include "platform/Schema.h"
#include "platform/Ui.h"
#include "text/Fold.h"
#include "translation/IntoEnglishEngine.h"

// An automatic translation of a 30-word Yoruba sentence over a reverse
// dictionary of benchEntries() rows, beside the plain SQLite work the same
// candidates cost when rows are marked word by word with LIKE, read back by
// ptag and unmarked again.

using namespace orv;

namespace {

// Words of two or three syllables with tone marks and underdots, as the
// reverse dictionary's phrases are made of.
QStringList vocabulary(QRandomGenerator& r, int n) {
    static const QStringList consonants = {u"b"_qs, u"d"_qs, u"f"_qs, u"g"_qs, u"gb"_qs, u"j"_qs,
                                           u"k"_qs, u"l"_qs, u"m"_qs, u"n"_qs, u"p"_qs,  u"r"_qs,
                                           u"s"_qs, u"ṣ"_qs, u"t"_qs, u"w"_qs, u"y"_qs};
    static const QStringList vowels = {u"a"_qs, u"à"_qs, u"á"_qs, u"e"_qs, u"ẹ"_qs, u"é"_qs, u"i"_qs,
                                       u"ì"_qs, u"o"_qs, u"ọ"_qs, u"ó"_qs, u"u"_qs, u"ú"_qs, u"ọ̀"_qs};
    QStringList out;
    while (out.size() < n) {
        QString w;
        for (int s = 0, syllables = 2 + int(r.bounded(2)); s < syllables; ++s)
            w += consonants[r.bounded(consonants.size())] + vowels[r.bounded(vowels.size())];
        if (!out.contains(w)) out << w;
    }
    return out;
}

struct ReverseDictionary {
    QTemporaryDir dir;
    QString path;
    QString sentence;

    ReverseDictionary() {
        path = dir.path() + QStringLiteral("/Divi_2000.mdb");
        db::Connection c = db::Connection::open(path, db::Connection::Mode::ReadWriteCreate);
        db::ensureSchema(c);
        QRandomGenerator r(15);
        const QStringList words = vocabulary(r, 3000);
        const int rows = bench::benchEntries();
        db::Transaction tx(c);
        db::Statement st = c.prepare(QStringLiteral(
            "INSERT INTO Yoruba_reverse (Yoruba_original, Yoruba_no_ascent, English, English_type_count, searchtag, "
            "ptag) VALUES (?, ?, ?, ?, ' ', ?)"));
        for (int i = 0; i < rows; ++i) {
            QStringList phrase;
            for (int k = 0, n = 1 + int(r.bounded(3)); k < n; ++k) phrase << words[r.bounded(words.size())];
            const QString original = phrase.join(u' ');
            const int meanings = 1 + int(r.bounded(3));
            QString english;
            for (int m = 1; m <= meanings; ++m)
                english +=
                    QStringLiteral("%1#%2# meaning %3").arg(m > 1 ? QStringLiteral(" ") : QString()).arg(m).arg(i);
            st.reset();
            st.bindAll(
                {original, text::fold(original, text::FoldTable::Main), english, meanings, int(original.size())});
            st.step();
        }
        tx.commit();
        QStringList typed;
        for (int k = 0; k < 30; ++k) typed << words[r.bounded(words.size())];
        sentence = typed.join(u' ') + QStringLiteral(".");
    }

    static const ReverseDictionary& shared() {
        static const ReverseDictionary d;
        return d;
    }
};

class SilentUi : public Ui {
public:
    int MsgBox(const QString&, int, const QString&) override { return mb::OK; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    FileChoice ShowOpen(const QString&, const QString&) override { return {}; }
    int showModal(QDialog&) override { return 0; }
    void setBusyPointer(bool) override {}
};

class SilentPrompts : public TranslationPrompts {
public:
    void info(const QString&, const PromptAudio&) override {}
    std::optional<QString> choice(const QString&, const PromptAudio&) override { return std::nullopt; }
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
    auto previous = Ui::install(std::make_unique<SilentUi>());
    Fields fields;
    SilentPrompts prompts;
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
