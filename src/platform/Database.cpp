#include "platform/Database.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <atomic>

#include "platform/AppError.h"
#include "platform/DiskSpace.h"
#include "platform/SchemaCheck.h"
#include "platform/SqliteLibrary.h"
#include "platform/TextMatch.h"
#include "platform/TypedText.h"

namespace orv::db {

namespace {

const QString kSource = QStringLiteral("Database");

QStringView viewOf(const void* data, int bytes) { return QStringView(static_cast<const char16_t*>(data), bytes / 2); }

int unocaseCompare(void*, int na, const void* a, int nb, const void* b) {
    return match::compareNoCase(viewOf(a, na), viewOf(b, nb));
}

// like(pattern, text [, escape]) with % and _, case-blind for all letters.
void unicodeLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    match::LikeSyntax syntax = match::kSqlLike;
    if (argc == 3) {
        const auto* e = static_cast<const char16_t*>(sqlite3_value_text16(argv[2]));
        const int eb = sqlite3_value_bytes16(argv[2]);
        if (eb != 2) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        syntax.escape = match::fold(e[0]);
    }
    const void* p = sqlite3_value_text16(argv[0]);
    const QStringView pattern = viewOf(p, sqlite3_value_bytes16(argv[0]));
    const void* t = sqlite3_value_text16(argv[1]);
    const QStringView text = viewOf(t, sqlite3_value_bytes16(argv[1]));
    sqlite3_result_int(ctx, match::likeFolded(text, match::folded(pattern), syntax) ? 1 : 0);
}

// The hook of the OnLockWait that lives on this thread, if any.
thread_local const std::function<bool()>* t_onLockWait = nullptr;

// Five seconds at most, as SQLite's own busy timeout waits, but in sleeps
// of 25 ms at most, so that a wait that is to end ends at once.
constexpr int kLockWaitMs = 5000;
constexpr int kSleepsMs[] = {1, 2, 5, 10, 15, 20, 25};

// `arg`: the connection's stop, asked for from another thread (or null).
int onBusy(void* arg, int count) {
    const auto* stopped = static_cast<const std::atomic<bool>*>(arg);
    constexpr int first = int(std::size(kSleepsMs));
    int before = 0;
    for (int i = 0; i < std::min(count, first); ++i) before += kSleepsMs[i];
    if (count > first) before += (count - first) * kSleepsMs[first - 1];
    const int sleep = std::min(count < first ? kSleepsMs[count] : kSleepsMs[first - 1], kLockWaitMs - before);
    if (sleep <= 0 || (stopped && *stopped)) return 0;
    sqlite3_sleep(sleep);
    if (stopped && *stopped) return 0;
    return t_onLockWait && !(*t_onLockWait)() ? 0 : 1;
}

void configure(sqlite3* db, std::atomic<bool>* stopped = nullptr) {
    sqlite3_create_collation16(db, u"UNOCASE", SQLITE_UTF16_ALIGNED, nullptr, unocaseCompare);
    const int flags = SQLITE_UTF16 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "like", 2, flags, nullptr, unicodeLike, nullptr, nullptr);
    sqlite3_create_function(db, "like", 3, flags, nullptr, unicodeLike, nullptr, nullptr);
    sqlite3_busy_handler(db, onBusy, stopped);
    sqlite3_extended_result_codes(db, 1);
}

// A file that nothing else writes while it is looked at is opened as
// immutable: no lock, no side files. When a write-ahead log lies beside it
// (a copy is running and may write, or one ended without tidying up) its
// pages count too, so the file is opened read-only with the usual locks.
QByteArray inspectUri(const QString& path) {
    const bool logBeside = QFileInfo::exists(sideFile(path, "-wal"));
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded).toUtf8() +
           (logBeside ? QByteArray("?mode=ro") : QByteArray("?immutable=1"));
}

QString message(sqlite3* db, int rc) {
    const char* m = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return QString::fromUtf8(m ? m : sqlite3_errstr(rc));
}

}  // namespace

int withSpaceReason(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    if (!db || (primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN)) return rc;
    const char* file = sqlite3_db_filename(db, "main");
    return noSpaceLeft(sqlite3_system_errno(db), file ? QString::fromUtf8(file) : QString()) ? SQLITE_FULL : rc;
}

OnLockWait::OnLockWait(std::function<bool()> waiting) : waiting_(std::move(waiting)), previous_(t_onLockWait) {
    t_onLockWait = &waiting_;
}

OnLockWait::~OnLockWait() { t_onLockWait = previous_; }

QString storageProblem(long number) {
    switch (number) {
        case err::DatabaseLocked:
            // A lock cannot say whose it is: another program that has the
            // file open, or another copy of this one.
            return QStringLiteral(
                "The dictionary is in use by another program, or by another copy of this program; please close that "
                "program and try again.");
        case err::DiskFull:
            return QStringLiteral("The disk that holds the dictionary is full; please free some space on it.");
        case err::DatabaseReadOnly:
            return QStringLiteral(
                "The dictionary file cannot be written: it is read-only, or you may not change it.");
        case err::DeviceIO:
            return QStringLiteral("The dictionary file could not be read or written: the disk reported an error.");
        case err::DatabaseDamaged:
            return QStringLiteral("The dictionary file is damaged: parts of it cannot be read.");
        case err::OutOfMemory:
            return QStringLiteral("The computer ran out of memory.");
        default:
            return {};
    }
}

bool isStorageFailure(long number) { return !storageProblem(number).isEmpty(); }

long errorNumber(int rc) {
    switch (rc & 0xff) {
        case SQLITE_ERROR:
            return err::BadStatement;
        case SQLITE_CONSTRAINT:
            // A value out of a column's range is refused as a failed
            // multiple-step write; a duplicate key (and any other rule the
            // file enforces) as the unspecified failure the callers answer
            // with "already exists".
            return rc == SQLITE_CONSTRAINT_CHECK ? err::ErrorsOccurred : err::Unspecified;
        case SQLITE_AUTH:
        case SQLITE_PERM:
            return err::AuthFailed;
        case SQLITE_MISMATCH:
            return err::TypeMismatch;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return err::DatabaseLocked;
        case SQLITE_FULL:
            return err::DiskFull;
        case SQLITE_READONLY:
            return err::DatabaseReadOnly;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
            return err::DeviceIO;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return err::DatabaseDamaged;
        case SQLITE_NOMEM:
            return err::OutOfMemory;
        default:
            return err::Unspecified;
    }
}

[[noreturn]] void raise(sqlite3* db, int rc, const QString& source) {
    const long number = errorNumber(withSpaceReason(db, rc));
    // A failure of the file itself is named in plain words, whatever step met it.
    const QString plain = storageProblem(number);
    throw AppError(number, source.isEmpty() ? kSource : source, plain.isEmpty() ? message(db, rc) : plain);
}

QString sideFile(const QString& path, const char* suffix) {
    const QFileInfo info(path);
    const QString target = info.canonicalFilePath();
    return (target.isEmpty() ? info.absoluteFilePath() : target) + QLatin1StringView(suffix);
}

bool interruptedWriteBeside(const QString& path) {
    // A journal whose header still holds its magic number; one that was
    // played back or committed is deleted, emptied or has it zeroed.
    QFile journal(sideFile(path, "-journal"));
    if (!journal.open(QIODevice::ReadOnly)) return false;
    static const QByteArray magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    return journal.read(8) == magic;
}

int rollBackInterruptedWrite(const QString& path) {
    if (!interruptedWriteBeside(path)) return SQLITE_OK;
    setUpSqlite();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        configure(db);
        // The first read of a file whose journal is hot plays the journal
        // back (SQLite checks that no writer still holds it).
        rc = withSpaceReason(db, sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr));
    }
    sqlite3_close_v2(db);
    return rc;
}

SideFiles SideFiles::beside(const QString& path) {
    return {QFileInfo::exists(sideFile(path, "-wal")), QFileInfo::exists(sideFile(path, "-shm"))};
}

bool removeEmptyLog(const QString& path) {
    const QString log = sideFile(path, "-wal");
    const QString index = sideFile(path, "-shm");
    if (QFileInfo(log).size() != 0) return false;
    setUpSqlite();
    sqlite3* db = nullptr;
    // In exclusive locking mode the first read takes the file for this
    // connection alone, which it cannot while any other connection, of this
    // process or another, has it open (each holds a lock on it as long as it
    // uses the log); and it keeps the log's index in its own memory, so it
    // neither reads nor makes the index file. No busy handler: a file in use
    // is left at once.
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; SELECT count(*) FROM sqlite_master", nullptr, nullptr,
                          nullptr);
    const bool alone = rc == SQLITE_OK && QFileInfo(log).size() == 0;
    if (alone) {
        QFile::remove(index);
        QFile::remove(log);
    }
    sqlite3_close_v2(db);
    return alone && !QFileInfo::exists(index) && !QFileInfo::exists(log);
}

void removeSideFilesMade(const QString& path, SideFiles before) {
    const SideFiles now = SideFiles::beside(path);
    if (!before.log && !before.index && now.log && now.index) removeEmptyLog(path);
}

void removeSideFilesLeftByAReader(const QString& path) {
    const SideFiles now = SideFiles::beside(path);
    if (!now.log && !now.index) return;
    QFile log(sideFile(path, "-wal"));
    QFile index(sideFile(path, "-shm"));
    const bool usable = (!now.log || log.open(QIODevice::ReadWrite)) && (!now.index || index.open(QIODevice::ReadWrite));
    if (!usable) removeEmptyLog(path);
}

// ---- Connection -------------------------------------------------------------

Connection Connection::open(const QString& path, Mode mode) {
    setUpSqlite();
    // Each connection is used by one thread at a time.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
        case Mode::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE;
            break;
        case Mode::ReadWriteCreate:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case Mode::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case Mode::Inspect:
            flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            break;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(mode == Mode::Inspect ? inspectUri(path).constData() : path.toUtf8().constData(),
                                   &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const int why = withSpaceReason(db, rc);
        sqlite3_close_v2(db);
        throw AppError(
            err::Unspecified, kSource,
            QStringLiteral("The database \"%1\" cannot be opened: %2.").arg(path, plainDatabaseProblem(why)));
    }
    auto stop = std::make_unique<std::atomic<bool>>(false);
    configure(db, stop.get());
    return Connection(db, path, std::move(stop));
}

Connection::Connection(sqlite3* db, QString path, std::unique_ptr<std::atomic<bool>> stop)
    : db_(db), path_(std::move(path)), stop_(std::move(stop)) {}

Connection::Connection(Connection&& o) noexcept
    : db_(o.db_), path_(std::move(o.path_)), stop_(std::move(o.stop_)) {
    o.db_ = nullptr;
}

Connection& Connection::operator=(Connection&& o) noexcept {
    if (this != &o) {
        close();
        db_ = o.db_;
        path_ = std::move(o.path_);
        stop_ = std::move(o.stop_);
        o.db_ = nullptr;
    }
    return *this;
}

Connection::~Connection() { close(); }

void Connection::close() {
    if (db_) {
        // A statement left unfinished keeps the handle alive past this
        // object; its waits no longer look at this object's stop.
        sqlite3_busy_handler(db_, onBusy, nullptr);
        sqlite3_close_v2(db_);
    }
    db_ = nullptr;
}

Statement Connection::prepare(const QString& sql) const {
    if (!db_)
        throw AppError(err::ObjectClosed, kSource,
                       QStringLiteral("Operation is not allowed when the object is closed."));
    sqlite3_stmt* st = nullptr;
    const int rc = sqlite3_prepare16_v2(db_, sql.utf16(), int(sql.size() * 2), &st, nullptr);
    if (rc != SQLITE_OK) raise(db_, rc, kSource);
    return Statement(st, db_, sql);
}

int Connection::exec(const QString& sql, const QVariantList& params) const {
    Statement st = prepare(sql);
    st.bindAll(params);
    while (st.step()) {
    }
    return sqlite3_changes(db_);
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params) const {
    Statement st = prepare(sql);
    st.bindAll(params);
    return st.step() ? st.value(0) : QVariant();
}

qint64 Connection::lastInsertId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

bool Connection::readOnly() const { return db_ && sqlite3_db_readonly(db_, "main") == 1; }

void Connection::interrupt() const {
    if (stop_) *stop_ = true;
    if (db_) sqlite3_interrupt(db_);
}

// ---- Statement --------------------------------------------------------------

Statement::Statement(Statement&& o) noexcept : st_(o.st_), db_(o.db_), sql_(std::move(o.sql_)) { o.st_ = nullptr; }

Statement& Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        if (st_) sqlite3_finalize(st_);
        st_ = o.st_;
        db_ = o.db_;
        sql_ = std::move(o.sql_);
        o.st_ = nullptr;
    }
    return *this;
}

Statement::~Statement() {
    if (st_) sqlite3_finalize(st_);
}

Statement& Statement::bind(int index, const QVariant& v) {
    int rc = SQLITE_OK;
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(st_, index);
    } else {
        switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                rc = sqlite3_bind_int64(st_, index, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(st_, index, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob(st_, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                // SQLite reads a surrogate and whatever unit follows it as
                // one character, so it is never handed one without its
                // partner.
                const QString s = TypedText::wellFormed(v.toString());
                rc = sqlite3_bind_text16(st_, index, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
                break;
            }
        }
    }
    if (rc != SQLITE_OK) raise(db_, rc, kSource);
    return *this;
}

Statement& Statement::bindAll(const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) bind(i + 1, values[i]);
    return *this;
}

bool Statement::step() {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    raise(db_, rc, kSource);
}

void Statement::reset() {
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
}

int Statement::columnCount() const { return sqlite3_column_count(st_); }

QString Statement::columnName(int col) const {
    return QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_name16(st_, col)));
}

QString Statement::declType(int col) const {
    const char* d = sqlite3_column_decltype(st_, col);
    return d ? QString::fromUtf8(d) : QString();
}

bool Statement::isInteger(int col) const { return sqlite3_column_type(st_, col) == SQLITE_INTEGER; }

qint64 Statement::int64(int col) const { return sqlite3_column_int64(st_, col); }

bool Statement::isNull(int col) const { return sqlite3_column_type(st_, col) == SQLITE_NULL; }

QByteArrayView Statement::utf8(int col) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
    return p ? QByteArrayView(p, sqlite3_column_bytes(st_, col)) : QByteArrayView();
}

QString Statement::text(int col) const {
    if (isNull(col)) return QString();
    const void* p = sqlite3_column_text16(st_, col);
    const int bytes = sqlite3_column_bytes16(st_, col);
    if (bytes == 0) return QStringLiteral("");
    return QString(reinterpret_cast<const QChar*>(p), bytes / 2);
}

QVariant Statement::value(int col) const {
    switch (sqlite3_column_type(st_, col)) {
        case SQLITE_NULL:
            return QVariant();
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(st_, col)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(st_, col));
        case SQLITE_BLOB: {
            const auto* p = static_cast<const char*>(sqlite3_column_blob(st_, col));
            return QVariant(QByteArray(p, sqlite3_column_bytes(st_, col)));
        }
        default:
            return QVariant(text(col));
    }
}

// ---- Transaction ------------------------------------------------------------

Transaction::Transaction(const Connection& c) : c_(c) { c_.exec(QStringLiteral("BEGIN IMMEDIATE")); }

Transaction::~Transaction() {
    if (!done_) {
        try {
            c_.exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
    }
}

void Transaction::commit() {
    c_.exec(QStringLiteral("COMMIT"));
    done_ = true;
}

ReadTransaction::ReadTransaction(const Connection& c) : c_(c) { c_.exec(QStringLiteral("BEGIN")); }

ReadTransaction::~ReadTransaction() {
    try {
        c_.exec(QStringLiteral("COMMIT"));
    } catch (...) {
    }
}

}  // namespace orv::db
