#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace orv {

class Ui;
class AppError;
class BusyCounter;
namespace db {
class Connection;
}

namespace editing {

// The administrator's jobs that rebuild derived columns of every entry.
// Each runs in one transaction on a connection of its own: it lands whole
// or, when any row is refused, not at all, and the failure is reported.
// The busy pointer shows while a job runs.
class BatchJobs {
public:
    BatchJobs(db::Connection& c, Ui& ui, BusyCounter& busy) : c_(c), ui_(ui), busy_(busy) {}

    // System Reset: English lower-cased and trimmed, ptag = its ASCII word
    // characters plus its blanks, the four pronunciation paths.
    bool systemReset();
    // Reset 2: the four dialogue paths.
    bool reset2();
    // RUN: ptag = the length of the stored English (UTF-16 units); a row
    // without English gets none.
    bool run();
    // DESC_RESET: the descriptions of the rows that share one English text
    // merged (" #1# a #2# b") into ENGDESC of each of those rows, with
    // ENGCHAR the English and DESCCOUNTER the number merged.
    bool descReset();
    // RESET_ENGYOR: English_desc and eng_desc_count from ENGDESC and
    // DESCCOUNTER, for the rows that have a merged description.
    bool resetEngyor();
    // COUNTER RESET: eng_desc_count recounted from English_desc.
    bool counterReset();

    using Job = bool (BatchJobs::*)();
    // Runs `job` on the connection `open` makes for it. A dictionary that
    // cannot be opened is reported the way the job reports its failures.
    static bool runOnOwnConnection(const std::function<std::shared_ptr<db::Connection>()>& open, Ui& ui,
                                   BusyCounter& busy, Job job);

    // ptag as System Reset counts it.
    static int wordAndBlankCount(const QString& s);

private:
    template <typename Work>
    bool inTransaction(Work job, bool runStyle = false);
    // "RUN" tells its failures in its own style; the other jobs as
    // "source-->description" under "Error".
    static void report(Ui& ui, const AppError& e, bool runStyle);
    void setDefaultPaths(int first);
    db::Connection& c_;
    Ui& ui_;
    BusyCounter& busy_;
};

}  // namespace editing
}  // namespace orv
