#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "DictionaryGenerator.h"
#include "ReverseTableGenerator.h"
#include "platform/Database.h"
#include "platform/Schema.h"
#include "reverse/ReverseUpkeep.h"

using namespace orv;

namespace {

// Reverse tables of benchEntries() rows each, made once per run.
const db::Connection& reverseDictionary() {
    static QTemporaryDir dir;
    static db::Connection c = [] {
        db::Connection conn =
            db::Connection::open(dir.path() + QStringLiteral("/Divi_2000.mdb"), db::Connection::Mode::ReadWriteCreate);
        db::ensureSchema(conn);
        conn.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        bench::generateReverseTables(conn, bench::benchEntries());
        conn.exec(QStringLiteral("PRAGMA synchronous=FULL"));
        return conn;
    }();
    return c;
}

// An entry whose three alternatives per language already have rows listing
// it; the save keeps two, drops one and adds a new one.
reverse::EntryChange threeAlternativeSave(const db::Connection& c) {
    const int n = bench::benchEntries();
    const QString english = QStringLiteral("the benchmark entry");
    reverse::EntryChange change;
    change.englishBefore = change.english = english;
    for (Lang lang : {Lang::Yoruba, Lang::Ibo, Lang::Hausa}) {
        const LanguageInfo& l = language(lang);
        QStringList before, after;
        for (int k = 0; k < 3; ++k) {
            const QString w = bench::reverseWord(lang, n / 2 + 7 * k + 1);
            c.exec(QStringLiteral("UPDATE %1 SET English = English || ' #9# ' || ? WHERE %2 = ?")
                       .arg(l.reverseTable, l.reverseOriginal),
                   {english, w});
            before << QStringLiteral("<1.%1> ").arg(k + 1) + w;
        }
        after << before[0] << before[1] << QStringLiteral("<1.3> ") + bench::reverseWord(lang, n + 11);
        reverse::TextChange* t = lang == Lang::Yoruba ? &change.yoruba
                                 : lang == Lang::Ibo  ? &change.ibo
                                                      : &change.hausa;
        *t = {u' ' + before.join(u' '), u' ' + after.join(u' ')};
    }
    return change;
}

// The save's upkeep of one entry, rolled back after each run so that every
// iteration meets the same tables.
void BM_UpkeepOfOneEntry(benchmark::State& state) {
    const db::Connection& c = reverseDictionary();
    const reverse::EntryChange change = threeAlternativeSave(c);
    for (auto _ : state) {
        db::Transaction tx(c);
        reverse::ReverseUpkeep upkeep(c);
        benchmark::DoNotOptimize(upkeep.maintainEntry(change).cleanedRows);
    }
    state.counters["rows_per_table"] = bench::benchEntries();
}
BENCHMARK(BM_UpkeepOfOneEntry)->Unit(benchmark::kMillisecond);

// Baseline: the statements a save needs at the least, by hand: per language
// three look-ups by word, one insert, one list rewrite, rolled back.
void BM_UpkeepRawBaseline(benchmark::State& state) {
    const db::Connection& c = reverseDictionary();
    const int n = bench::benchEntries();
    for (auto _ : state) {
        db::Transaction tx(c);
        for (Lang lang : {Lang::Yoruba, Lang::Ibo, Lang::Hausa}) {
            const LanguageInfo& l = language(lang);
            db::Statement look = c.prepare(
                QStringLiteral("SELECT rowid, English FROM %1 WHERE %2 = ?").arg(l.reverseTable, l.reverseOriginal));
            qint64 rowid = 0;
            for (int k = 0; k < 3; ++k) {
                look.reset();
                look.bind(1, bench::reverseWord(lang, n / 2 + 7 * k + 1));
                if (look.step()) rowid = look.int64(0);
            }
            c.exec(QStringLiteral("INSERT INTO %1 (%2, English) VALUES (?, '#1# x')")
                       .arg(l.reverseTable, l.reverseOriginal),
                   {bench::reverseWord(lang, n + 11)});
            c.exec(QStringLiteral("UPDATE %1 SET English = '#1# y' WHERE rowid = ?").arg(l.reverseTable), {rowid});
        }
    }
    state.counters["rows_per_table"] = n;
}
BENCHMARK(BM_UpkeepRawBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
