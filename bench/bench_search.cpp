#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/AppContext.h"
#include "dictionary/Availability.h"
#include "dictionary/DataEnvironment.h"
#include "mainwindow/MainState.h"
#include "dictionary/WindowServices.h"
#include "DictionaryGenerator.h"
#include "editing/UpdateState.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"
#include "search/SearchEngine.h"
#include "support/UnattendedUi.h"

// The Yoruba search for "omo" over a generated dictionary (about one entry in
// fifty holds "ọmọ"), stepping from hit to hit as a user pressing Find Next
// at every hit would, beside plain scans of the same column: SQLite's LIKE,
// and a substring search over the column's texts held in memory.

using namespace orv;

namespace {

const QString kTyped = QStringLiteral("omo");

// A search box and a result window that asks for the next hit every time.
class StepEveryHit : public search::SearchView {
public:
    QString box;
    bool availability = false;
    long hits = 0;
    BusyCounter counter;

    QString searchText() const override { return box; }
    void setSearchText(const QString& text) override { box = text; }
    QString translationText(Lang) const override { return {}; }
    void setTranslationText(Lang, const QString&) override {}
    void refreshAvailability() override {
        if (availability) refreshAllAvailability();
    }
    void showPicture() override {}
    void clearPicture() override {}
    BusyCounter& busy() override { return counter; }
    void clearCategoryList() override {}
    void clearCategoryCombo() override {}
    void recordOtherLanguage() override {}
    HandBack showResultWindow(bool) override {
        ++hits;
        return HandBack::Next;
    }
};

// The program's run over the generated folder, prompts answered silently.
struct Run {
    Run()
        : ctx(bench::sharedDictionary()),
          previousUi(Ui::install(std::make_unique<test::UnattendedUi>(mb::No, mb::No))) {
        app().data().rsCommand1();
    }
    ~Run() { Ui::install(std::move(previousUi)); }
    AppContext ctx;
    std::unique_ptr<Ui> previousUi;
};

// The Yoruba search button's engine over the run's entries and the view.
struct EverySearch {
    explicit EverySearch(StepEveryHit& v)
        : rs(app().data().rsCommand1()),
          main(app().state<MainState>()),
          engine(v, {rs, main, main, main, app().state<UpdateState>().catedata, app().state<AvailabilityModel>(),
                     app().services(), ui(), app().audio(), app().programFolder()}),
          view(v) {}

    // One search from the first entry, every hit stepped through; the hits.
    long once() {
        rs.MoveFirst();
        view.box = kTyped;
        view.hits = 0;
        engine.runSearch(search::SearchButton::Yoruba);
        return view.hits;
    }

    db::Recordset& rs;
    MainState& main;
    search::SearchEngine engine;
    StepEveryHit& view;
};

// One plain SQLite scan of the column with the search's pattern, every hit
// read, on the program's own connection (its case-blind LIKE); the hits.
long likeScan(const db::Connection& c) {
    db::Statement st = c.prepare(QStringLiteral("SELECT EngID FROM ENGYOR WHERE Yoruba_search LIKE ?"));
    st.bindAll({QStringLiteral("%") + kTyped + QStringLiteral("%")});
    long hits = 0;
    while (st.step()) {
        benchmark::DoNotOptimize(st.value(0));
        ++hits;
    }
    return hits;
}

db::Connection openDictionary() {
    return db::Connection::open(bench::sharedDictionary() + QStringLiteral("/Divi_2000.mdb"));
}

// A connection with nothing of the program's: SQLite's own LIKE (case-blind
// for ASCII letters only) and no collation added.
class PlainConnection {
public:
    PlainConnection() {
        const QByteArray path = (bench::sharedDictionary() + QStringLiteral("/Divi_2000.mdb")).toUtf8();
        if (sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            db_ = nullptr;
    }
    ~PlainConnection() { sqlite3_close(db_); }
    PlainConnection(const PlainConnection&) = delete;
    PlainConnection& operator=(const PlainConnection&) = delete;

    // The rows whose column `Yoruba_search` is LIKE the search's pattern,
    // every hit's key read; the hits.
    long likeScan() const {
        sqlite3_stmt* st = nullptr;
        if (!db_ || sqlite3_prepare_v2(db_, "SELECT EngID FROM ENGYOR WHERE Yoruba_search LIKE ?", -1, &st, nullptr) !=
                        SQLITE_OK)
            return -1;
        const std::string pattern = "%" + kTyped.toStdString() + "%";
        sqlite3_bind_text(st, 1, pattern.data(), int(pattern.size()), SQLITE_TRANSIENT);
        long hits = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
            ++hits;
        }
        sqlite3_finalize(st);
        return hits;
    }

    // The column's texts in storage order, packed one after another in one
    // buffer, each followed by a line end, with the end of each (Null read
    // as empty).
    void readColumn(std::string& buf, std::vector<std::uint32_t>& ends) const {
        sqlite3_stmt* st = nullptr;
        if (!db_ || sqlite3_prepare_v2(db_, "SELECT Yoruba_search FROM ENGYOR", -1, &st, nullptr) != SQLITE_OK) return;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (t) buf.append(t, size_t(sqlite3_column_bytes(st, 0)));
            ends.push_back(std::uint32_t(buf.size()));
            buf.push_back('\n');
        }
        sqlite3_finalize(st);
    }

private:
    sqlite3* db_ = nullptr;
};

// The fastest plain way to find the rows whose key holds the typed text:
// the keys already in memory, packed one after another with a line end
// after each, searched for the text's bytes as they stand (the stored keys
// are folded already; capitals are not looked for) in one pass, each hit
// taken to its row by the ends and the search going on from the next row.
class MemoryColumn {
public:
    explicit MemoryColumn(const PlainConnection& c) : needle_(kTyped.toStdString()) {
        c.readColumn(buf_, ends_);
    }

    long scan() const {
        long hits = 0;
        size_t from = 0;
        while (const void* hit = ::memmem(buf_.data() + from, buf_.size() - from, needle_.data(), needle_.size())) {
            const auto at = std::uint32_t(static_cast<const char*>(hit) - buf_.data());
            const auto row = size_t(std::upper_bound(ends_.begin(), ends_.end(), at) - ends_.begin());
            benchmark::DoNotOptimize(row);
            ++hits;
            from = ends_[row];
        }
        return hits;
    }

private:
    std::string needle_;
    std::string buf_;
    std::vector<std::uint32_t> ends_;  // each row's line end
};

void searchEveryHit(benchmark::State& state, bool availability) {
    Run run;
    StepEveryHit view;
    view.availability = availability;
    EverySearch search(view);
    long hitsPerSearch = 0;
    for (auto _ : state) hitsPerSearch = search.once();
    state.counters["rows"] = double(search.rs.recordCount());
    state.counters["hits"] = double(hitsPerSearch);
    // Time of one step from a hit to the next, the result window aside.
    state.counters["s_per_step"] = benchmark::Counter(
        double(hitsPerSearch), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The whole search, pass after pass over every hit.
void BM_SearchEveryHit(benchmark::State& state) { searchEveryHit(state, false); }
BENCHMARK(BM_SearchEveryHit)->Unit(benchmark::kMillisecond);

// The same with the twelve availability boxes refreshed at each hit, as the
// main window does before it shows the result window.
void BM_SearchEveryHitWithAvailability(benchmark::State& state) { searchEveryHit(state, true); }
BENCHMARK(BM_SearchEveryHitWithAvailability)->Unit(benchmark::kMillisecond);

// One step: from a hit to the next one, as the loop does after Find Next.
void BM_SearchStepToNextHit(benchmark::State& state) {
    Run run;
    db::Recordset& rs = app().data().rsCommand1();
    const QString column = QStringLiteral("Yoruba_search");
    const QString pattern = search::searchPattern(kTyped, true).pattern;
    rs.MoveFirst();
    rs.Find(column, db::Recordset::FindOp::Like, pattern);
    for (auto _ : state) {
        rs.MoveNext();
        rs.Find(column, db::Recordset::FindOp::Like, pattern);
        if (!rs.hasCurrent()) {
            rs.MoveFirst();
            rs.Find(column, db::Recordset::FindOp::Like, pattern);
        }
        benchmark::DoNotOptimize(rs.position());
    }
    state.counters["rows"] = double(rs.recordCount());
}
BENCHMARK(BM_SearchStepToNextHit)->Unit(benchmark::kMicrosecond);

// A scan of the same column with the same pattern on the program's own
// connection (its case-blind like()).
void BM_SqliteLikeScan(benchmark::State& state) {
    const db::Connection c = openDictionary();
    long hits = 0;
    for (auto _ : state) hits = likeScan(c);
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_SqliteLikeScan)->Unit(benchmark::kMillisecond);

// The whole search, every hit stepped through, beside three scans of the
// column in the same iteration: the program's own connection's LIKE (its
// case-blind like() for every letter), SQLite's built-in LIKE on a plain
// connection, and a substring search over the keys in memory. Each `vs_`
// counter is the search's time over that scan's; the goal holds
// `vs_memory` within 2.
void BM_SearchEveryHitVsLikeScan(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Run run;
    StepEveryHit view;
    EverySearch search(view);
    const db::Connection c = openDictionary();
    const PlainConnection plain;
    const MemoryColumn memory(plain);
    double ownLike = 0, sqliteLike = 0, inMemory = 0, searching = 0;
    long hits = 0, ownHits = 0, sqliteHits = 0, memoryHits = 0;
    auto seconds = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); };
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ownHits = likeScan(c);
        const auto t1 = Clock::now();
        sqliteHits = plain.likeScan();
        const auto t2 = Clock::now();
        memoryHits = memory.scan();
        const auto t3 = Clock::now();
        hits = search.once();
        const auto t4 = Clock::now();
        ownLike += seconds(t0, t1);
        sqliteLike += seconds(t1, t2);
        inMemory += seconds(t2, t3);
        searching += seconds(t3, t4);
        state.SetIterationTime(seconds(t3, t4));
    }
    const double n = double(state.iterations());
    state.counters["hits"] = double(hits);
    state.counters["own_like_hits"] = double(ownHits);
    state.counters["sqlite_hits"] = double(sqliteHits);
    state.counters["memory_hits"] = double(memoryHits);
    state.counters["search_ms"] = searching / n * 1000.0;
    state.counters["own_like_ms"] = ownLike / n * 1000.0;
    state.counters["sqlite_ms"] = sqliteLike / n * 1000.0;
    state.counters["memory_ms"] = inMemory / n * 1000.0;
    auto ratio = [&](double floor) { return floor > 0 ? searching / floor : 0.0; };
    state.counters["vs_own_like"] = ratio(ownLike);
    state.counters["vs_sqlite"] = ratio(sqliteLike);
    state.counters["vs_memory"] = ratio(inMemory);
}
BENCHMARK(BM_SearchEveryHitVsLikeScan)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
