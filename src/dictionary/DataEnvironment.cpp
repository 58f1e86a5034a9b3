/*
 * Keeps one shared connection to the dictionary file for the entry and category recordsets, and
 * opens a separate one for each statement run through execute() or query(). The entries may be
 * read ahead on a thread; connection() and rsCommand1() first call takeLoadedEntries(), which
 * moves that thread's connection, rows or failure into this object. Every opening goes through
 * openChecked(), which waits for the page check's verdict, so awaitPageCheck() has to come before
 * loadEntriesAhead(), which copies the check.
 */
#include "dictionary/DataEnvironment.h"

#include <new>
#include <system_error>
#include <utility>

#include "platform/AppError.h"
#include "platform/PageCheck.h"
#include "platform/TableLoad.h"

namespace orv {

const QString DataEnvironment::kEntriesQuery = QStringLiteral("SELECT * FROM ENGYOR  order by  English ASC");
const QString DataEnvironment::kCategoriesQuery = QStringLiteral(
    "SELECT Distinct(Lession_Category COLLATE UNOCASE) AS Lession_Category FROM ENGYOR where Lession_Category is not "
    "NULL order by Lession_Category COLLATE UNOCASE ASC");

// path_ is declared before sideFilesBefore_, so it is already filled when the side files are
// noted. Noting them here, before this object opens the database, lets openProblem() tell the
// files made since from those it found.
DataEnvironment::DataEnvironment(QString databasePath)
    : path_(std::move(databasePath)), sideFilesBefore_(db::SideFiles::beside(path_)) {}

// Defined here because the header only forward declares TableLoad, and unique_ptr needs the full
// type to delete it.
DataEnvironment::~DataEnvironment() = default;

namespace {

// kEntriesQuery, with room for all rows reserved once.
const QString kEntriesTable = QStringLiteral("ENGYOR");
const QString kEntriesOrder = QStringLiteral("English ASC");
const QString kEntriesKey = QStringLiteral("EngID");

}  // namespace

db::Recordset& DataEnvironment::rsCommand1() {
    if (!entries_) {
        takeLoadedEntries();
        // The exchange clears the stored failure, so it is raised once; the next call falls
        // through and reads the table itself.
        if (loadFailure_) std::rethrow_exception(std::exchange(loadFailure_, nullptr));
    }
    if (!entries_) {
        connection();
        entries_ = db::Recordset::openTable(shared_, kEntriesTable, kEntriesOrder, kEntriesKey);
    }
    return *entries_;
}

void DataEnvironment::loadEntriesAhead() {
    // takeLoadedEntries() overwrites shared_, so a read ahead must not start once a connection is
    // open.
    if (loading_ || shared_ || entries_) return;
    try {
        // The thread gets its own copies: it touches nothing of this object.
        loading_ = std::make_unique<db::TableLoad>(
            [path = path_, check = pageCheck_] { return openChecked(path, check.get()); }, kEntriesTable,
            kEntriesOrder, kEntriesKey);
    } catch (const std::system_error&) {
        // No thread to be had: the entries are read on first use instead.
    }
}

void DataEnvironment::takeLoadedEntries() {
    if (!loading_) return;
    db::TableLoad::Result r = loading_->take();
    loading_.reset();
    // Nothing else opened the shared connection while the read had it.
    shared_ = std::move(r.connection);
    entries_ = std::move(r.rows);
    loadFailure_ = r.failure;
}

db::Connection& DataEnvironment::connection() {
    takeLoadedEntries();
    if (!shared_) shared_ = openConnection();
    return *shared_;
}

db::Recordset& DataEnvironment::categories() {
    if (!categories_) reopenCategories();
    return *categories_;
}

void DataEnvironment::reopenCategories() {
    // Takes over any read ahead and fills shared_, which the open below needs. Requery keeps the
    // same Recordset object, so references from categories() stay valid.
    connection();
    if (categories_)
        categories_->Requery();
    else
        categories_ = db::Recordset::open(shared_, kCategoriesQuery, {}, {}, {});
}

void DataEnvironment::awaitPageCheck(std::shared_ptr<db::PageCheck> check) { pageCheck_ = std::move(check); }

QString DataEnvironment::fileProblem() const { return pageCheck_ ? pageCheck_->verdict() : QString(); }

bool DataEnvironment::readyToOpen(std::chrono::milliseconds wait) const {
    if (pageCheck_ && !pageCheck_->done(wait)) return false;
    return !loading_ || loading_->done(wait);
}

QString DataEnvironment::openProblem() {
    const QString problem = problemOpening();
    if (!problem.isEmpty()) {
        // The recordsets were opened on shared_, so they are let go before it, and all three
        // before the side files are removed.
        categories_.reset();
        entries_.reset();
        shared_.reset();
        db::removeSideFilesMade(path_, sideFilesBefore_);
    }
    return problem;
}

QString DataEnvironment::problemOpening() {
    if (QString problem = fileProblem(); !problem.isEmpty()) return problem;
    try {
        rsCommand1();
    } catch (const AppError& e) {
        return e.description().isEmpty() ? QStringLiteral("The dictionary cannot be opened (error %1).").arg(e.number())
                                         : e.description();
    } catch (const std::bad_alloc&) {
        return db::storageProblem(err::OutOfMemory);
    }
    return {};
}

std::shared_ptr<db::Connection> DataEnvironment::openConnection() const { return openChecked(path_, pageCheck_.get()); }

// Static, with its inputs passed in, so that the loading thread can run it without touching the
// object.
std::shared_ptr<db::Connection> DataEnvironment::openChecked(const QString& path, db::PageCheck* check) {
    if (const QString problem = check ? check->verdict() : QString(); !problem.isEmpty())
        throw AppError(err::DatabaseDamaged, QStringLiteral("Database"), problem);
    return std::make_shared<db::Connection>(db::Connection::open(path, db::Connection::Mode::ReadWrite));
}

int DataEnvironment::execute(const QString& sql, const QVariantList& params) const {
    return openConnection()->exec(sql, params);
}

QString DataEnvironment::Run_SQL_Text(const QString& sql) const {
    if (sql.trimmed().isEmpty())
        throw AppError(err::BadStatement, QStringLiteral("Database"), QStringLiteral("There is no statement to run."));
    execute(sql);
    return {};
}

std::unique_ptr<db::Recordset> DataEnvironment::query(const QString& sql, const QVariantList& params,
                                                      const QString& table, const QString& keyColumn) const {
    return db::Recordset::open(openConnection(), sql, params, table, keyColumn);
}

}  // namespace orv
