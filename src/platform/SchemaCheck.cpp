#include "platform/SchemaCheck.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/Schema.h"

namespace orv::db {

namespace {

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
            return QStringLiteral(
                "another program, or another copy of this program, is using it; close that program and try again");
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

namespace {

// What the first bytes of the file say, before SQLite is asked anything: a
// file that is empty, foreign or cut off is refused without being opened.
QString headerProblem(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return plainDatabaseProblem(SQLITE_CANTOPEN);
    const qint64 size = f.size();
    if (size == 0)
        return QStringLiteral("it is empty (0 bytes), as a file is left by a copy that failed or a disk that was "
                              "full; only a missing dictionary is made anew");
    const QByteArray head = f.read(100);
    static const QByteArray magic("SQLite format 3", 16);
    if (!magic.startsWith(head.left(16))) return plainDatabaseProblem(SQLITE_NOTADB);
    if (head.size() < 100) return plainDatabaseProblem(SQLITE_CORRUPT);
    const auto u8 = [&](int i) { return quint32(quint8(head[i])); };
    const auto u32 = [&](int i) { return u8(i) << 24 | u8(i + 1) << 16 | u8(i + 2) << 8 | u8(i + 3); };
    qint64 pageSize = qint64(u8(16) << 8 | u8(17));
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || size % pageSize != 0)
        return plainDatabaseProblem(SQLITE_CORRUPT);
    // The page count is kept in the header when its "valid for" counter
    // matches the change counter; a file shorter than that was cut off.
    if (u32(92) == u32(24) && u32(28) != 0 && size < qint64(u32(28)) * pageSize)
        return plainDatabaseProblem(SQLITE_CORRUPT);
    return {};
}

}  // namespace

namespace {

QString refusal(const QString& path, const QString& why) {
    // A full disk is no fault of the file, nor is a lock that another
    // program or copy holds: each is named as every other step of the
    // program names it, whichever check met it.
    if (why == plainDatabaseProblem(SQLITE_FULL)) return storageProblem(err::DiskFull);
    if (why == plainDatabaseProblem(SQLITE_BUSY)) return storageProblem(err::DatabaseLocked);
    return QStringLiteral("The dictionary \"%1\" cannot be used: %2. The file was left unchanged.")
        .arg(QFileInfo(path).absoluteFilePath(), why);
}

// Every page read once: a damaged or cut-off file is refused before use,
// not halfway through a search. "" when the pages are sound.
QString pagesProblem(sqlite3* raw) {
    QStringList problems;
    const int rc = eachRow(raw, "PRAGMA quick_check", [&](const QString& line) {
        if (line != u"ok") problems << line;
    });
    if (rc != SQLITE_OK) return plainDatabaseProblem(withSpaceReason(raw, rc));
    if (!problems.isEmpty()) return plainDatabaseProblem(SQLITE_CORRUPT);
    return {};
}

// Every table and column the program reads or writes. "" when all are there
// (or the file holds no table at all: a new dictionary is made there).
QString shapeProblem(sqlite3* raw) {
    int tables = 0;
    int rc = eachRow(raw, "SELECT count(*) FROM sqlite_master", [&](const QString& n) { tables = n.toInt(); });
    if (rc != SQLITE_OK) return plainDatabaseProblem(withSpaceReason(raw, rc));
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
            return plainDatabaseProblem(withSpaceReason(raw, rc));
        if (tableMissing)
            lacks << QStringLiteral("the table %1").arg(t.name);
        else if (!missing.isEmpty())
            lacks << QStringLiteral("the column%1 %2 of the table %3")
                         .arg(missing.size() > 1 ? QStringLiteral("s") : QString(), missing.join(QStringLiteral(", ")),
                              t.name);
    }
    if (!lacks.isEmpty()) return QStringLiteral("it lacks ") + lacks.join(QStringLiteral("; "));
    return {};
}

// A write-ahead log without its index beside it (no copy has the file
// open: a running copy keeps the index there) cannot be read in place
// without making the index anew beside the file, and a file that may yet be
// refused gets no new files. Such a file is looked at in a private copy of
// it and its log; when no copy can be made it is read in place after all.
class PrivateCopy {
public:
    explicit PrivateCopy(const QString& path) {
        if (path.isEmpty()) return;
        const QString log = sideFile(path, "-wal");
        if (!QFileInfo::exists(log) || QFileInfo::exists(sideFile(path, "-shm"))) return;
        dir_.emplace();
        const QString copy = dir_->filePath(QStringLiteral("inspected.db"));
        if (dir_->isValid() && QFile::copy(path, copy) && QFile::copy(log, copy + QStringLiteral("-wal")) &&
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner))
            path_ = copy;
    }
    // The file to open, "" to read the file itself.
    const QString& path() const { return path_; }

private:
    std::optional<QTemporaryDir> dir_;
    QString path_;
};

// Runs `steps` on the file opened in `mode`: Inspect for looking only (no
// lock and no side files beside a file that may yet be refused), ReadOnly
// with the usual locks for a file another copy is writing. The indexes use
// the program's collation, so the check needs a connection that has it.
template <class... Step>
QString inspect(const QString& path, Connection::Mode mode, Step... steps) {
    const PrivateCopy copy(mode == Connection::Mode::Inspect ? path : QString());
    Connection conn;
    try {
        conn = copy.path().isEmpty() ? Connection::open(path, mode)
                                     : Connection::open(copy.path(), Connection::Mode::ReadWrite);
    } catch (const AppError&) {
        return refusal(path, plainDatabaseProblem(SQLITE_CANTOPEN));
    }
    QString why;
    ((why.isEmpty() ? (void)(why = steps(conn.handle())) : (void)0), ...);
    return why.isEmpty() ? QString() : refusal(path, why);
}

// The file as a check finds it: another copy that starts meanwhile may
// write it, and a look without locks may then read half of a change.
struct FileStamp {
    qint64 size = 0;
    QDateTime modified;
    bool logBeside = false;
    explicit FileStamp(const QString& path) {
        const QFileInfo info(path);
        size = info.size();
        modified = info.lastModified();
        logBeside = QFileInfo::exists(sideFile(path, "-wal"));
    }
    bool operator==(const FileStamp&) const = default;
};

// A half-written file is first played back to what it was before the write;
// the checks that follow read it as it is then.
QString interruptedWriteProblem(const QString& path) {
    const int rc = rollBackInterruptedWrite(path);
    return rc == SQLITE_OK ? QString() : refusal(path, plainDatabaseProblem(rc));
}

}  // namespace

QString checkDictionaryFile(const QString& path) {
    if (const QString why = interruptedWriteProblem(path); !why.isEmpty()) return why;
    if (const QString why = headerProblem(path); !why.isEmpty()) return refusal(path, why);
    return inspect(path, Connection::Mode::Inspect, pagesProblem, shapeProblem);
}

QString checkDictionaryShape(const QString& path) {
    if (const QString why = interruptedWriteProblem(path); !why.isEmpty()) return why;
    if (const QString why = headerProblem(path); !why.isEmpty()) return refusal(path, why);
    return inspect(path, Connection::Mode::Inspect, shapeProblem);
}

QString checkDictionaryPages(const QString& path) {
    const FileStamp before(path);
    const QString why = inspect(path, Connection::Mode::Inspect, pagesProblem);
    // A file found damaged that changed while it was read is read again,
    // with the usual locks, before it is refused.
    if (why.isEmpty() || FileStamp(path) == before) return why;
    return inspect(path, Connection::Mode::ReadOnly, pagesProblem);
}

bool opensWithoutWriting(const QString& path, bool writable) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(100);
    if (head.size() < 100) return false;
    // A header a cut-short write left is not read until that write is undone.
    if (interruptedWriteBeside(path)) return false;
    const auto u8 = [&](int i) { return quint32(quint8(head[i])); };
    const qint32 version = qint32(u8(60) << 24 | u8(61) << 16 | u8(62) << 8 | u8(63));
    // Write-ahead mode (read and write versions 2) and the current format,
    // or an earlier one that is read as it is when the file cannot be
    // written (its upgrade waits for a start that may write it).
    const bool readAsItIs = version == kSchemaVersion || (!writable && version >= kOldestFormatReadAsItIs &&
                                                          version < kSchemaVersion);
    return u8(18) == 2 && u8(19) == 2 && readAsItIs;
}

}  // namespace orv::db
