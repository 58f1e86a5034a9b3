#include "dictionary/DataEnvironment.h"

#include "platform/AppError.h"
#include "platform/PageCheck.h"

namespace orv {

const QString DataEnvironment::kEntriesQuery = QStringLiteral("SELECT * FROM ENGYOR  order by  English ASC");
const QString DataEnvironment::kCategoriesQuery = QStringLiteral(
    "SELECT Distinct(Lession_Category COLLATE UNOCASE) AS Lession_Category FROM ENGYOR where Lession_Category is not "
    "NULL order by Lession_Category COLLATE UNOCASE ASC");

DataEnvironment::DataEnvironment(QString databasePath) : path_(std::move(databasePath)) {}

DataEnvironment::~DataEnvironment() = default;

db::Recordset& DataEnvironment::rsCommand1() {
    if (!entries_) {
        connection();
        // kEntriesQuery, with room for all rows reserved once.
        entries_ = db::Recordset::openTable(shared_, QStringLiteral("ENGYOR"), QStringLiteral("English ASC"),
                                            QStringLiteral("EngID"));
    }
    return *entries_;
}

db::Connection& DataEnvironment::connection() {
    if (!shared_) shared_ = openConnection();
    return *shared_;
}

db::Recordset& DataEnvironment::categories() {
    if (!categories_) reopenCategories();
    return *categories_;
}

void DataEnvironment::reopenCategories() {
    if (!shared_) shared_ = openConnection();
    if (categories_)
        categories_->Requery();
    else
        categories_ = db::Recordset::open(shared_, kCategoriesQuery, {}, {}, {});
}

void DataEnvironment::awaitPageCheck(std::shared_ptr<db::PageCheck> check) { pageCheck_ = std::move(check); }

QString DataEnvironment::fileProblem() const { return pageCheck_ ? pageCheck_->verdict() : QString(); }

std::shared_ptr<db::Connection> DataEnvironment::openConnection() const {
    if (const QString problem = fileProblem(); !problem.isEmpty())
        throw AppError(err::DatabaseDamaged, QStringLiteral("Database"), problem);
    auto c = std::make_shared<db::Connection>(db::Connection::open(path_, db::Connection::Mode::ReadWrite));
    return c;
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
