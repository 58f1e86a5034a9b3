#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <memory>

#include "BenchMemory.h"
#include "DictionaryGenerator.h"
#include "RawEntries.h"
#include "app/ProgramFolder.h"
#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/EntryListModel.h"
#include "dictionary/Forms.h"
#include "mainwindow/frmDataEnv.h"
#include "platform/Recordset.h"
#include "platform/Ui.h"
#include "support/UnattendedUi.h"

// The start, three ways, each beside the raw read of the same rows in the
// same iteration:
// - BM_StartToEntryList: the program folder made ready (the dictionary
//   opened, checked and brought up to date), the run's context with its
//   entry snapshot, and the list model's first rows;
// - BM_StartToMainWindowPainted: the same up to the real main window shown
//   and painted whole, its entry list with it, as the splash window shows it;
// - BM_LaunchToMainWindowShown: the real program launched on the same
//   folder, up to its start-up line "main window shown", the splash window's
//   second included, and its peak memory then.
// The splash window's second comes on top of the first; the page check and
// the entries' read run on their own thread under it.

using namespace orv;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0, Clock::time_point t1) {
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

void BM_StartToEntryList(benchmark::State& state) {
    const QString folder = bench::sharedDictionary();
    auto previous = Ui::install(std::make_unique<test::UnattendedUi>(mb::OK));
    double rawSeconds = 0, startSeconds = 0, growth = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(bench::readEntriesRaw(folder + QStringLiteral("/Divi_2000.mdb")));
        const auto t1 = Clock::now();
        const double before = bench::residentMiB();
        {
            const FolderCheck check = prepareProgramFolder(folder);
            if (!check.ok) state.SkipWithError("the program folder was refused");
            AppContext ctx(folder);
            EntryListModel list(ctx.data().rsCommand1(), QStringLiteral("English"));
            for (int row = 0; row < std::min(40, list.rowCount()); ++row)
                benchmark::DoNotOptimize(list.data(list.index(row), Qt::DisplayRole));
            growth = std::max(growth, bench::residentMiB() - before);
        }
        const auto t2 = Clock::now();
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        startSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    Ui::install(std::move(previous));
    const double n = double(state.iterations());
    state.counters["entries"] = bench::benchEntries();
    state.counters["raw_ms"] = rawSeconds / n * 1000.0;
    state.counters["start_ms"] = startSeconds / n * 1000.0;
    state.counters["ratio"] = rawSeconds > 0 ? startSeconds / rawSeconds : 0.0;
    state.counters["start_MiB"] = growth;
}
BENCHMARK(BM_StartToEntryList)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// What the splash window does, on the real window: the entries' read
// started as it loads, its second (the page check and the read run under
// it), then the page check's verdict (what is left of its wait is counted
// apart) and the main window shown, waiting for what is left of the read;
// then it is painted whole.
void BM_StartToMainWindowPainted(benchmark::State& state) {
    const QString folder = bench::sharedDictionary();
    auto previous = Ui::install(std::make_unique<test::UnattendedUi>(mb::OK));
    double rawMs = 0, startMs = 0, checkWaitMs = 0, growth = 0, firstMs = -1;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(bench::readEntriesRaw(folder + QStringLiteral("/Divi_2000.mdb")));
        const auto t1 = Clock::now();
        const double before = bench::residentMiB();
        const FolderCheck check = prepareProgramFolder(folder);
        if (!check.ok) state.SkipWithError("the program folder was refused");
        auto ctx = std::make_unique<AppContext>(folder);
        ctx->data().awaitPageCheck(check.pages);
        ctx->data().loadEntriesAhead();
        const auto t2 = Clock::now();
        {
            // The splash window's one-second timer, run as the program runs it.
            QEventLoop splash;
            QTimer::singleShot(1000, Qt::PreciseTimer, &splash, &QEventLoop::quit);
            splash.exec();
        }
        const auto t2s = Clock::now();
        if (!ctx->data().fileProblem().isEmpty()) state.SkipWithError("the page check refused the file");
        const auto t3 = Clock::now();
        form<frmDataEnv>().show();
        benchmark::DoNotOptimize(form<frmDataEnv>().loaded()->grab());
        const auto t4 = Clock::now();
        growth = std::max(growth, bench::residentMiB() - before);
        ctx.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rawMs += msSince(t0, t1);
        checkWaitMs += msSince(t2s, t3);
        const double thisStart = msSince(t1, t2) + msSince(t3, t4);
        if (firstMs < 0) firstMs = thisStart;
        startMs += thisStart;
        state.SetIterationTime(thisStart / 1000.0);
    }
    Ui::install(std::move(previous));
    const double n = double(state.iterations());
    state.counters["entries"] = bench::benchEntries();
    state.counters["raw_ms"] = rawMs / n;
    state.counters["start_ms"] = startMs / n;
    // The first window of the process: later ones reuse memory it already
    // took from the system, which a program being launched never can.
    state.counters["first_start_ms"] = firstMs;
    state.counters["check_wait_ms"] = checkWaitMs / n;
    // From launch: the start, with the splash's second in between (what
    // outlasted it of the check and the read is in the start already).
    state.counters["launch_estimate_ms"] = (startMs + checkWaitMs) / n + 1000.0;
    state.counters["ratio"] = rawMs > 0 ? startMs / rawMs : 0.0;
    state.counters["start_MiB"] = growth;
}
BENCHMARK(BM_StartToMainWindowPainted)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// The real program (built beside the benchmarks) started as the README says
// on the same folder, offscreen, with settings of its own (no update
// server), until it writes its start-up line; then asked to end.
void BM_LaunchToMainWindowShown(benchmark::State& state) {
    const QString folder = bench::sharedDictionary();
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../orvanti-tutor");
    if (!QFile::exists(program)) {
        state.SkipWithError("orvanti-tutor is not built beside the benchmarks");
        return;
    }
    QTemporaryDir scratch;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("orvanti.startup.info=true"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), scratch.filePath(QStringLiteral("data")));
    double rawMs = 0, launchMs = 0, peak = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(bench::readEntriesRaw(folder + QStringLiteral("/Divi_2000.mdb")));
        const auto t1 = Clock::now();
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, {QStringLiteral("--data"), folder});
        QByteArray out;
        // Waits for output, not for time: the bound only ends a program that
        // never comes up.
        while (!out.contains("main window shown") && p.waitForReadyRead(60000)) out += p.readAll();
        const auto t2 = Clock::now();
        if (!out.contains("main window shown")) state.SkipWithError("the program did not come up");
        peak = std::max(peak, bench::peakResidentMiBOf(p.processId()));
        p.terminate();
        p.waitForFinished(60000);
        rawMs += msSince(t0, t1);
        launchMs += msSince(t1, t2);
        state.SetIterationTime(msSince(t1, t2) / 1000.0);
    }
    const double n = double(state.iterations());
    state.counters["entries"] = bench::benchEntries();
    state.counters["raw_ms"] = rawMs / n;
    state.counters["launch_ms"] = launchMs / n;
    state.counters["ratio"] = rawMs > 0 ? launchMs / rawMs : 0.0;
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_LaunchToMainWindowShown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

}  // namespace
