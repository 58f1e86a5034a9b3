#include <benchmark/benchmark.h>

#include <QStringList>
#include <memory>

#include "DictionaryGenerator.h"
#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/MainState.h"
#include "dictionary/TranslationPrompts.h"
#include "platform/Database.h"
#include "platform/Ui.h"
#include "translation/FromEnglishTranslation.h"
#include "translation/TranslationAudio.h"
#include "support/UnattendedUi.h"

// An English sentence of 30 words translated automatically into Yoruba over
// the generated dictionary, beside the plain SQLite statements that marking
// the candidates one word at a time in the table would run.

using namespace orv;

namespace {

struct Run {
    Run() : ctx(bench::sharedDictionary()), previousUi(Ui::install(std::make_unique<test::UnattendedUi>(mb::OK))) {}
    ~Run() { Ui::install(std::move(previousUi)); }
    AppContext ctx;
    std::unique_ptr<Ui> previousUi;
};

// Thirty words: the English of entries spread over the table, with words the
// dictionary lacks between them.
QString sentence() {
    const db::Connection c = db::Connection::open(bench::sharedDictionary() + QStringLiteral("/Divi_2000.mdb"));
    const qint64 rows = c.scalar(QStringLiteral("SELECT count(*) FROM ENGYOR")).toLongLong();
    QStringList words;
    for (qint64 i = 1; words.size() < 30; ++i) {
        const QString english =
            c.scalar(QStringLiteral("SELECT English FROM ENGYOR WHERE EngID = ?"), {1 + (i * 7919) % rows}).toString();
        words << english.split(u' ');
        if (words.size() < 30) words << QStringLiteral("the");
    }
    return words.mid(0, 30).join(u' ');
}

void BM_FromEnglishAutomatic(benchmark::State& state) {
    Run run;
    const QString input = sentence();
    BusyCounter busy;
    test::UnattendedPrompts prompts;
    translation::TranslationAudio audio(app().data(), app().programFolder(), app().state<MainState>());
    translation::FromEnglishTranslation engine(app().data(), prompts, ui(), busy, audio);
    QString out;
    for (auto _ : state) {
        out = engine.translate(Lang::Yoruba, translation::Method::Automatic, input).value_or(QString());
        benchmark::DoNotOptimize(out);
    }
    state.counters["words"] = 30;
    state.counters["missing"] = double(out.count(QStringLiteral(" *")) + (out.startsWith(u'*') ? 1 : 0));
}
BENCHMARK(BM_FromEnglishAutomatic)->Unit(benchmark::kMillisecond);

// The baseline: one LIKE scan of the search keys per word, as marking the
// candidate rows in the table takes before any phrase is replaced.
void BM_FromEnglishTaggingScans(benchmark::State& state) {
    const QStringList words = sentence().split(u' ');
    const db::Connection c = db::Connection::open(bench::sharedDictionary() + QStringLiteral("/Divi_2000.mdb"));
    long marked = 0;
    for (auto _ : state) {
        marked = 0;
        for (const QString& w : words) {
            db::Statement st = c.prepare(
                QStringLiteral("SELECT count(*) FROM ENGYOR WHERE English_search LIKE ? AND Yoruba IS NOT NULL"));
            st.bindAll({u'%' + w + u'%'});
            if (st.step()) marked += st.int64(0);
        }
        benchmark::DoNotOptimize(marked);
    }
    state.counters["marked"] = double(marked);
}
BENCHMARK(BM_FromEnglishTaggingScans)->Unit(benchmark::kMillisecond);

}  // namespace
