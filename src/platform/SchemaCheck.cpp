#include "platform/SchemaCheck.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Schema.h"

namespace orv::db {

namespace {

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Handle = std::unique_ptr<sqlite3, Closer>;

// Runs a statement and hands every row's first column to `row`; the SQLite
// result code of the first failure, or SQLITE_OK.
template <class Row>
int eachRow(sqlite3* db, const char* sql, Row row) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        row(QString::fromUtf8(t ? t : ""));
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

QStringList reverseColumns(const QString& lang) {
    return {lang + QStringLiteral("_original"),   lang + QStringLiteral("_no_ascent"), QStringLiteral("English"),
            QStringLiteral("English_type_count"), QStringLiteral("searchtag"),         QStringLiteral("ptag")};
}

// The columns of `table` the file lacks ("" table missing: all of them).
// False with `rc` set when the file cannot be read.
bool missingColumns(sqlite3* db, const QString& table, const QStringList& wanted, QStringList* missing,
                    bool* tableMissing, int* rc) {
    QStringList have;
    const QByteArray sql = "PRAGMA table_info(\"" + table.toUtf8() + "\")";
    sqlite3_stmt* st = nullptr;
    *rc = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    if (*rc != SQLITE_OK) return false;
    int step;
    while ((step = sqlite3_step(st)) == SQLITE_ROW)
        have << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    if (step != SQLITE_DONE) {
        *rc = step;
        return false;
    }
    *tableMissing = have.isEmpty();
    for (const QString& c : wanted)
        if (!have.contains(c, Qt::CaseInsensitive)) *missing << c;
    return true;
}

}  // namespace

QString plainDatabaseProblem(int sqliteCode) {
    switch (sqliteCode & 0xff) {
        case SQLITE_NOTADB:
            return QStringLiteral("it is not a dictionary database");
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return QStringLiteral("it is damaged (parts of the file cannot be read)");
        case SQLITE_CANTOPEN:
            return QStringLiteral("the file cannot be opened: check that it exists and that you may read it");
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_READONLY:
            return QStringLiteral("you may not read or change it");
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return QStringLiteral("another program is using it; close that program and try again");
        case SQLITE_IOERR:
            return QStringLiteral("the disk could not be read");
        case SQLITE_FULL:
            return QStringLiteral("the disk is full");
        case SQLITE_NOMEM:
            return QStringLiteral("the computer ran out of memory");
        default:
            return QStringLiteral("it cannot be read (error %1)").arg(sqliteCode);
    }
}

QString checkDictionaryFile(const QString& path) {
    const QString shown = QFileInfo(path).absoluteFilePath();
    auto refuse = [&](const QString& why) {
        return QStringLiteral("The dictionary \"%1\" cannot be used: %2. The file was left unchanged.").arg(shown, why);
    };
    int rc = SQLITE_OK;
    {
        sqlite3* probe = nullptr;
        rc = sqlite3_open_v2(path.toUtf8().constData(), &probe, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        Handle closeProbe(probe);
        if (rc != SQLITE_OK) return refuse(plainDatabaseProblem(rc));
    }
    // The indexes use the program's collation, so the check needs a
    // connection that has it.
    Connection conn;
    try {
        conn = Connection::open(path, Connection::Mode::ReadOnly);
    } catch (const AppError&) {
        return refuse(plainDatabaseProblem(SQLITE_CANTOPEN));
    }
    sqlite3* raw = conn.handle();

    // Every page is read once: a damaged or cut-off file is refused here,
    // not halfway through a search.
    QStringList problems;
    rc = eachRow(raw, "PRAGMA quick_check", [&](const QString& line) {
        if (line != u"ok") problems << line;
    });
    if (rc != SQLITE_OK) return refuse(plainDatabaseProblem(rc));
    if (!problems.isEmpty()) return refuse(plainDatabaseProblem(SQLITE_CORRUPT));

    // A file without any table is a new dictionary: the schema is made there.
    int tables = 0;
    rc = eachRow(raw, "SELECT count(*) FROM sqlite_master", [&](const QString& n) { tables = n.toInt(); });
    if (rc != SQLITE_OK) return refuse(plainDatabaseProblem(rc));
    if (tables == 0) return {};

    QStringList lacks;
    struct Table {
        QString name;
        QStringList columns;
    };
    std::vector<Table> wanted{{QStringLiteral("ENGYOR"), entryColumns()}};
    for (const char* lang : {"Yoruba", "Ibo", "Hausa", "Mylang"})
        wanted.push_back(
            {QString::fromLatin1(lang) + QStringLiteral("_reverse"), reverseColumns(QString::fromLatin1(lang))});
    for (const Table& t : wanted) {
        QStringList missing;
        bool tableMissing = false;
        if (!missingColumns(raw, t.name, t.columns, &missing, &tableMissing, &rc))
            return refuse(plainDatabaseProblem(rc));
        if (tableMissing)
            lacks << QStringLiteral("the table %1").arg(t.name);
        else if (!missing.isEmpty())
            lacks << QStringLiteral("the column%1 %2 of the table %3")
                         .arg(missing.size() > 1 ? QStringLiteral("s") : QString(), missing.join(QStringLiteral(", ")),
                              t.name);
    }
    if (!lacks.isEmpty()) return refuse(QStringLiteral("it lacks ") + lacks.join(QStringLiteral("; ")));
    return {};
}

}  // namespace orv::db
