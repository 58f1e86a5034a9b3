#pragma once

#include <QString>
#include <QVariantList>
#include <chrono>
#include <exception>
#include <memory>

#include "platform/Database.h"
#include "platform/Recordset.h"

namespace orv {

namespace db {
class PageCheck;
class TableLoad;
}

// The dictionary's data environments: the shared entry recordset
// `rsCommand1` (all entries ordered by English, read once per run), the
// category list, and the per-statement connection that batch work, look-ups
// and the reverse dictionaries use.
class DataEnvironment {
public:
    explicit DataEnvironment(QString databasePath);
    ~DataEnvironment();

    const QString& databasePath() const { return path_; }

    // DataEnvironment1: opened on first use, or taken from loadEntriesAhead()
    // (waiting for what is left of that read). A failure of the read ahead is
    // raised here, once, as the read itself would have raised it.
    db::Recordset& rsCommand1();
    // Starts reading rsCommand1's rows on a thread of its own, on the
    // connection that becomes connection(), as soon as the page check's
    // verdict lets it open the file (a damaged file is not opened). Whatever
    // first needs that connection or the entries takes both over whole.
    // Does nothing once either is open.
    void loadEntriesAhead();
    bool entriesOpen() const { return entries_ != nullptr; }

    // DataEnvironment2: the distinct categories, sorted. reopenCategories()
    // runs the query again so that categories saved since are offered.
    db::Recordset& categories();
    void reopenCategories();

    // The one connection that rsCommand1 writes through. A save opens its
    // transaction here (db::Transaction) and runs the entry row, its keys,
    // the reverse upkeep and the clean-ups on it, so that they land together
    // or not at all; a second connection would wait for this one's write
    // lock and fail with "database is locked".
    db::Connection& connection();

    // Open_Database_Connection: a fresh connection for one statement, closed
    // when it goes out of scope.
    std::shared_ptr<db::Connection> openConnection() const;
    int execute(const QString& sql, const QVariantList& params = {}) const;
    // Runs one statement the program itself wrote (never text a user typed);
    // returns "". Errors reach the caller; an empty text is refused.
    QString Run_SQL_Text(const QString& sql) const;
    std::unique_ptr<db::Recordset> query(const QString& sql, const QVariantList& params = {}, const QString& table = {},
                                         const QString& keyColumn = {}) const;

    static const QString kEntriesQuery;
    static const QString kCategoriesQuery;

    // The check of the file's pages still running from the start: nothing
    // opens the dictionary before its verdict, and a damaged file is not
    // opened at all.
    void awaitPageCheck(std::shared_ptr<db::PageCheck> check);
    // Waits for that verdict: the refusal message, "" when the file is sound
    // or no check is pending.
    QString fileProblem() const;
    // Whether the page check's verdict and the read ahead are in, waiting
    // `wait` at most for them: the start waits for them in such steps, so
    // that its window stays painted and a request to end is heard.
    bool readyToOpen(std::chrono::milliseconds wait) const;
    // What keeps the start from using the dictionary, in plain words: the
    // page check's refusal, else the failure of opening or reading the
    // entries (the read ahead taken over, or the first use); "" once they
    // are open. A start refused here closes the file and takes away the
    // side files it made beside it.
    QString openProblem();

private:
    QString path_;
    db::SideFiles sideFilesBefore_;  // as the run found them
    std::shared_ptr<db::PageCheck> pageCheck_;
    std::shared_ptr<db::Connection> shared_;
    std::unique_ptr<db::Recordset> entries_;
    std::unique_ptr<db::Recordset> categories_;
    std::exception_ptr loadFailure_;
    std::unique_ptr<db::TableLoad> loading_;  // last: cut short and waited for first

    static std::shared_ptr<db::Connection> openChecked(const QString& path, db::PageCheck* check);
    void takeLoadedEntries();
    QString problemOpening();
};

}  // namespace orv
