#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>
#include <string>

#include <QFile>
#include <QTemporaryDir>

#include "DictionaryGenerator.h"
#include "ReverseTableGenerator.h"
#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "mainwindow/MainState.h"
#include "dictionary/TranslationPrompts.h"
#include "editing/BatchJobs.h"
#include "editing/EditActivation.h"
#include "editing/EditOpener.h"
#include "editing/EntrySave.h"
#include "editing/UpdateForm.h"
#include "editing/UpdateState.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"
#include "support/UnattendedUi.h"

using namespace orv;

namespace {

// A copy of the run's dictionary with reverse tables of as many rows, so
// that the saves do not change what the other benchmarks read.
const QString& saveFolder() {
    static QTemporaryDir dir;
    static const bool made = [] {
        QFile::copy(bench::sharedDictionary() + QStringLiteral("/Divi_2000.mdb"),
                    dir.path() + QStringLiteral("/Divi_2000.mdb"));
        db::Connection c = db::Connection::open(dir.path() + QStringLiteral("/Divi_2000.mdb"));
        bench::generateReverseTables(c, bench::benchEntries());
        c.exec(QStringLiteral("PRAGMA synchronous=FULL"));
        return true;
    }();
    (void)made;
    static const QString folder = dir.path();
    return folder;
}

// One save of an entry in the maintenance window: a changed alternative in
// each of Yoruba, Igbo and Hausa, with their reverse upkeep; the texts swap
// back and forth between iterations.
void BM_SaveWithUpkeep(benchmark::State& state) {
    AppContext ctx(saveFolder());
    test::UnattendedUi ui{mb::Yes};
    test::UnattendedPrompts prompts;
    UpdateState& st = ctx.state<UpdateState>();
    MainState& main = ctx.state<MainState>();
    db::Recordset& rs = ctx.data().rsCommand1();
    rs.MoveFirst();
    rs.moveTo(rs.recordCount() / 2);
    const qint64 id = rs.value(u"EngID").toLongLong();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rs.setBookmark(id);
        editing::UpdateForm form(st, ui);
        form.showRow(rs);
        editing::EditContext c{form, st, main, main, ctx.data(), ui};
        editing::EditOpener(c).prepare(EntryEditMode::Update);
        editing::EditActivation(c).Form_Activate();
        const QString w = n++ % 2 ? QStringLiteral("alpha") : QStringLiteral("beta");
        form.setText(editing::Ctl::txtYoruba, QStringLiteral("<1.1> ọmọ %1 <1.2> ilé").arg(w));
        form.setText(editing::Ctl::txtIbo, QStringLiteral("<1.1> nwa %1 <1.2> ụlọ").arg(w));
        form.setText(editing::Ctl::txtHausa, QStringLiteral("<1.1> yaro %1 <1.2> gida").arg(w));
        editing::EntrySave save(c, &prompts);
        state.ResumeTiming();
        if (save.Command1_Click() != editing::EntrySave::Outcome::Closed) state.SkipWithError("the save was refused");
    }
    state.counters["entries"] = double(rs.recordCount());
}
BENCHMARK(BM_SaveWithUpkeep)->Unit(benchmark::kMillisecond);

// Baseline: the least a save writes, by hand, in one committed transaction:
// the entry row with its keys, and per language a look-up, an insert and a
// delete in the reverse table.
void BM_SaveRawBaseline(benchmark::State& state) {
    const QString path = saveFolder() + QStringLiteral("/Divi_2000.mdb");
    db::Connection c = db::Connection::open(path);
    c.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    const qint64 id = c.scalar(QStringLiteral("SELECT EngID FROM ENGYOR ORDER BY EngID LIMIT 1 OFFSET ?"),
                               {bench::benchEntries() / 3})
                          .toLongLong();
    int n = 0;
    for (auto _ : state) {
        const QString w = n++ % 2 ? QStringLiteral("alpha") : QStringLiteral("beta");
        db::Transaction tx(c);
        c.exec(QStringLiteral("UPDATE ENGYOR SET Yoruba=?, Ibo=?, Hausa=?, Yoruba_search=?, Ibo_search=?, "
                              "Hausa_search=? WHERE EngID=?"),
               {w, w, w, w, w, w, id});
        for (const char* t : {"Yoruba", "Ibo", "Hausa"}) {
            const QString table = QString::fromLatin1(t);
            c.scalar(QStringLiteral("SELECT English FROM %1_reverse WHERE %1_original = ?").arg(table), {w});
            c.exec(QStringLiteral("INSERT INTO %1_reverse (%1_original, English) VALUES (?, '#1# x')").arg(table),
                   {w + u'x'});
            c.exec(QStringLiteral("DELETE FROM %1_reverse WHERE %1_original = ?").arg(table), {w + u'x'});
        }
        tx.commit();
    }
}
BENCHMARK(BM_SaveRawBaseline)->Unit(benchmark::kMillisecond);

// The administrator's jobs over the whole entry table, each one committed
// transaction, beside the one set-based statement they amount to at least
// (every row's ptag rewritten, committed; the jobs that plain statements can
// do are timed below beside those statements), timed in the same iteration:
// `ratio` is the job's time over the statement's. The statement runs first,
// so that the job finds every ptag to be written again.
void runJob(benchmark::State& state, bool (editing::BatchJobs::*job)()) {
    using Clock = std::chrono::steady_clock;
    db::Connection c = db::Connection::open(saveFolder() + QStringLiteral("/Divi_2000.mdb"));
    test::UnattendedUi ui{mb::Yes};
    BusyCounter busy;
    double rawSeconds = 0, jobSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        sqlite3_exec(c.handle(), "BEGIN; UPDATE ENGYOR SET ptag = length(English); COMMIT;", nullptr, nullptr, nullptr);
        const auto t1 = Clock::now();
        editing::BatchJobs jobs(c, ui, busy);
        if (!(jobs.*job)()) state.SkipWithError("the job failed");
        const auto t2 = Clock::now();
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        jobSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    const double n = double(state.iterations());
    state.counters["entries"] = bench::benchEntries();
    state.counters["raw_ms"] = rawSeconds / n * 1000.0;
    state.counters["job_ms"] = jobSeconds / n * 1000.0;
    state.counters["ratio"] = rawSeconds > 0 ? jobSeconds / rawSeconds : 0.0;
}

void BM_SystemReset(benchmark::State& s) { runJob(s, &editing::BatchJobs::systemReset); }
void BM_Reset2(benchmark::State& s) { runJob(s, &editing::BatchJobs::reset2); }
void BM_Run(benchmark::State& s) { runJob(s, &editing::BatchJobs::run); }

// A job beside the plain statements that write the same rows: before each of the two, `spoil` (not timed) gives back the
// work the statement does, so both find the same rows to write.
void runStatementJob(benchmark::State& state, bool (editing::BatchJobs::*job)(), const char* spoil, const char* raw) {
    using Clock = std::chrono::steady_clock;
    db::Connection c = db::Connection::open(saveFolder() + QStringLiteral("/Divi_2000.mdb"));
    test::UnattendedUi ui{mb::Yes};
    BusyCounter busy;
    double rawSeconds = 0, jobSeconds = 0;
    const std::string spoilTx = std::string("BEGIN; ") + spoil + "; COMMIT;";
    const std::string rawTx = std::string("BEGIN; ") + raw + "; COMMIT;";
    for (auto _ : state) {
        sqlite3_exec(c.handle(), spoilTx.c_str(), nullptr, nullptr, nullptr);
        const auto t0 = Clock::now();
        // A statement that fails would be fast for nothing.
        if (sqlite3_exec(c.handle(), rawTx.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("the plain statement failed");
        const auto t1 = Clock::now();
        sqlite3_exec(c.handle(), spoilTx.c_str(), nullptr, nullptr, nullptr);
        const auto t2 = Clock::now();
        editing::BatchJobs jobs(c, ui, busy);
        if (!(jobs.*job)()) state.SkipWithError("the job failed");
        const auto t3 = Clock::now();
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        jobSeconds += std::chrono::duration<double>(t3 - t2).count();
        state.SetIterationTime(std::chrono::duration<double>(t3 - t2).count());
    }
    const double n = double(state.iterations());
    state.counters["entries"] = bench::benchEntries();
    state.counters["raw_ms"] = rawSeconds / n * 1000.0;
    state.counters["job_ms"] = jobSeconds / n * 1000.0;
    state.counters["ratio"] = rawSeconds > 0 ? jobSeconds / rawSeconds : 0.0;
}

void BM_ResetEngyor(benchmark::State& s) {
    runStatementJob(s, &editing::BatchJobs::resetEngyor,
                    "UPDATE ENGYOR SET eng_desc_count = -1 WHERE ENGDESC IS NOT NULL AND ENGDESC <> ''",
                    "UPDATE ENGYOR SET English_desc = ENGDESC, eng_desc_count = DESCCOUNTER "
                    "WHERE ENGDESC IS NOT NULL AND ENGDESC <> ''");
}
// The merge in plain statements: every row with English its own group, the
// rows without English (Null first, then entry order) one group.
void BM_DescReset(benchmark::State& s) {
    runStatementJob(s, &editing::BatchJobs::descReset, "UPDATE ENGYOR SET DESCCOUNTER = NULL",
                    "UPDATE ENGYOR SET ENGDESC = ' #1# ' || coalesce(English_desc, ''), ENGCHAR = English, "
                    "DESCCOUNTER = 1 WHERE English <> ''; "
                    "UPDATE ENGYOR SET ENGDESC = g.merged, ENGCHAR = g.first, DESCCOUNTER = g.n FROM "
                    "(SELECT group_concat(' #' || k || '# ' || coalesce(English_desc, ''), '') AS merged, "
                    "count(*) AS n, (SELECT English FROM ENGYOR WHERE English IS NULL OR English = '' "
                    "ORDER BY English IS NOT NULL, EngID LIMIT 1) AS first FROM "
                    "(SELECT row_number() OVER (ORDER BY English IS NOT NULL, EngID) AS k, English_desc "
                    "FROM ENGYOR WHERE English IS NULL OR English = '' ORDER BY k)) AS g "
                    "WHERE English IS NULL OR English = ''");
}
void BM_CounterReset(benchmark::State& s) {
    runStatementJob(s, &editing::BatchJobs::counterReset, "UPDATE ENGYOR SET eng_desc_count = -1",
                    "UPDATE ENGYOR SET eng_desc_count = "
                    "coalesce(length(English_desc) - length(replace(English_desc, '#', '')), 0) / 2");
}
BENCHMARK(BM_SystemReset)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_Reset2)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_Run)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_DescReset)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_ResetEngyor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_CounterReset)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

void BM_BatchRawBaseline(benchmark::State& state) {
    db::Connection c = db::Connection::open(saveFolder() + QStringLiteral("/Divi_2000.mdb"));
    for (auto _ : state) {
        db::Transaction tx(c);
        c.exec(QStringLiteral("UPDATE ENGYOR SET ptag = length(English)"));
        tx.commit();
    }
    state.counters["entries"] = bench::benchEntries();
}
BENCHMARK(BM_BatchRawBaseline)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
