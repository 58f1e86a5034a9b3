#include <benchmark/benchmark.h>

#include <QTemporaryDir>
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
    Run() : ctx(bench::sharedDictionary()), previousUi(Ui::install(std::make_unique<test::UnattendedUi>(mb::No, mb::No))) {
        app().data().rsCommand1();
    }
    ~Run() { Ui::install(std::move(previousUi)); }
    AppContext ctx;
    std::unique_ptr<Ui> previousUi;
};

void searchEveryHit(benchmark::State& state, bool availability) {
    Run run;
    db::Recordset& rs = app().data().rsCommand1();
    StepEveryHit view;
    view.availability = availability;
    MainState& main = app().state<MainState>();
    search::SearchEngine engine(
        view, {rs, main, main, main, app().state<UpdateState>().catedata, app().state<AvailabilityModel>(),
               app().services(), ui(), app().audio(), app().programFolder()});
    long hitsPerSearch = 0;
    for (auto _ : state) {
        rs.MoveFirst();
        view.box = kTyped;
        view.hits = 0;
        engine.runSearch(search::SearchButton::Yoruba);
        hitsPerSearch = view.hits;
    }
    state.counters["rows"] = double(rs.recordCount());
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

// A plain SQLite scan of the same column with the same pattern, every hit
// read, on the program's own connection (its case-blind LIKE).
void BM_SqliteLikeScan(benchmark::State& state) {
    const db::Connection c = db::Connection::open(bench::sharedDictionary() + QStringLiteral("/Divi_2000.mdb"));
    long hits = 0;
    for (auto _ : state) {
        db::Statement st = c.prepare(QStringLiteral("SELECT EngID FROM ENGYOR WHERE Yoruba_search LIKE ?"));
        st.bindAll({QStringLiteral("%") + kTyped + QStringLiteral("%")});
        hits = 0;
        while (st.step()) {
            benchmark::DoNotOptimize(st.value(0));
            ++hits;
        }
    }
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_SqliteLikeScan)->Unit(benchmark::kMillisecond);

}  // namespace
