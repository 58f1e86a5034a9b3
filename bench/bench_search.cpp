#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <memory>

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
// at every hit would, beside one plain SQLite LIKE scan of the same column.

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

// A plain SQLite scan of the same column with the same pattern.
void BM_SqliteLikeScan(benchmark::State& state) {
    const db::Connection c = openDictionary();
    long hits = 0;
    for (auto _ : state) hits = likeScan(c);
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_SqliteLikeScan)->Unit(benchmark::kMillisecond);

// The whole search, every hit stepped through, beside one plain scan of the
// column in the same iteration: `ratio` is the search's time over the
// scan's, which the goal holds within 0.5.
void BM_SearchEveryHitVsLikeScan(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Run run;
    StepEveryHit view;
    EverySearch search(view);
    const db::Connection c = openDictionary();
    double scanSeconds = 0, searchSeconds = 0;
    long hits = 0, scanHits = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        scanHits = likeScan(c);
        const auto t1 = Clock::now();
        hits = search.once();
        const auto t2 = Clock::now();
        scanSeconds += std::chrono::duration<double>(t1 - t0).count();
        searchSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    const double n = double(state.iterations());
    state.counters["hits"] = double(hits);
    state.counters["scan_hits"] = double(scanHits);
    state.counters["scan_ms"] = scanSeconds / n * 1000.0;
    state.counters["search_ms"] = searchSeconds / n * 1000.0;
    state.counters["ratio"] = scanSeconds > 0 ? searchSeconds / scanSeconds : 0.0;
}
BENCHMARK(BM_SearchEveryHitVsLikeScan)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
