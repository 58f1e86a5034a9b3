#pragma once

#include <QString>
#include <QVariant>
#include <QByteArrayView>
#include <QVariantList>
#include <atomic>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace orv::db {

class Statement;

// One open database file. Every connection compares text the way the
// dictionary expects: collation UNOCASE and like() are case-blind for every
// letter, not just ASCII. Move-only; closes on destruction.
class Connection {
public:
    // Inspect: read-only, for a file checked before it is used: without locks
    // or side files when it is one file alone; with the usual locks when a
    // write-ahead log and its index lie beside it (a copy may be running). A
    // log without its index would get one made beside it: the checks read
    // such a file from a private copy instead (SchemaCheck).
    enum class Mode { ReadWrite, ReadWriteCreate, ReadOnly, Inspect };

    static Connection open(const QString& path, Mode mode = Mode::ReadWrite);

    Connection() = default;
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }
    const QString& path() const { return path_; }

    Statement prepare(const QString& sql) const;
    // Runs one statement with bound parameters; returns the rows changed.
    int exec(const QString& sql, const QVariantList& params = {}) const;
    // First column of the first row, or a null QVariant when there is none.
    QVariant scalar(const QString& sql, const QVariantList& params = {}) const;
    qint64 lastInsertId() const;
    // True when the file could only be opened for reading (a read-only
    // file, or one the user may not change).
    bool readOnly() const;

    // From another thread: cuts short the statement running on this
    // connection, a wait for a lock another program holds included (the
    // statement then fails).
    void interrupt() const;

    void close();

private:
    Connection(sqlite3* db, QString path, std::unique_ptr<std::atomic<bool>> stop);
    sqlite3* db_ = nullptr;
    QString path_;
    std::unique_ptr<std::atomic<bool>> stop_;  // asked for by interrupt(), looked at by the waits
};

// A statement that meets a lock another program holds waits for it in short
// sleeps, five seconds at most, then fails as "in use". While one of these
// lives, a wait on its thread calls `waiting` after each sleep, and gives
// up at once when it returns false: for a thread that must keep its window
// painted and hear a request to end while it waits (the start).
class OnLockWait {
public:
    explicit OnLockWait(std::function<bool()> waiting);
    ~OnLockWait();
    OnLockWait(const OnLockWait&) = delete;
    OnLockWait& operator=(const OnLockWait&) = delete;

private:
    std::function<bool()> waiting_;
    const std::function<bool()>* previous_;
};

// A prepared statement. Parameters are bound by position (1-based) or all at
// once; values are read back as QVariant with Null kept apart from "".
class Statement {
public:
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    Statement(const Statement&) = delete;
    ~Statement();

    Statement& bind(int index, const QVariant& value);
    Statement& bindAll(const QVariantList& values);
    // Advances to the next row; false when the statement is done.
    bool step();
    void reset();

    int columnCount() const;
    QString columnName(int col) const;
    // The declared type of a table column ("INTEGER", "TEXT"), "" for expressions.
    QString declType(int col) const;
    QVariant value(int col) const;
    bool isNull(int col) const;
    bool isInteger(int col) const;
    qint64 int64(int col) const;
    // The column's text as UTF-8, valid until the next step; empty for NULL.
    QByteArrayView utf8(int col) const;
    // Text of a column without a QVariant: a null QString for SQL NULL.
    QString text(int col) const;

private:
    friend class Connection;
    Statement(sqlite3_stmt* st, sqlite3* db, QString sql) : st_(st), db_(db), sql_(std::move(sql)) {}
    sqlite3_stmt* st_ = nullptr;
    sqlite3* db_ = nullptr;
    QString sql_;
};

// Commits on commit(), rolls back when left without one.
class Transaction {
public:
    explicit Transaction(const Connection& c);
    ~Transaction();
    void commit();

private:
    const Connection& c_;
    bool done_ = false;
};

// One read snapshot over several look-ups, so that a run of statements takes
// the database file's lock once instead of at every statement. Ends (without
// writing anything) when it goes out of scope.
class ReadTransaction {
public:
    explicit ReadTransaction(const Connection& c);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    const Connection& c_;
};

// The file SQLite keeps beside a database file (`suffix` "-wal", "-shm",
// "-journal"): beside the file a link leads to, as SQLite puts it there.
QString sideFile(const QString& path, const char* suffix);

// A write that was cut short (a kill, a full disk) leaves its rollback
// journal beside the file, and the file half written until the journal is
// played back. True when such a journal lies there.
bool interruptedWriteBeside(const QString& path);
// Plays that journal back, as any ordinary open would at its first read, so
// that the file is again as it was before the write; SQLITE_OK (0) when
// there was nothing to do or it was done, else the SQLite result code.
int rollBackInterruptedWrite(const QString& path);

// The write-ahead log and its index beside a database file, as a start
// found them before it used the file.
struct SideFiles {
    bool log = false;
    bool index = false;
    static SideFiles beside(const QString& path);
};
// Takes away the write-ahead log beside `path` and its index when the log
// holds no page and no connection has the file open: the file is taken for
// this process alone, without waiting, while they go. Anything else stays.
// True when both are gone.
bool removeEmptyLog(const QString& path);
// A start that is refused leaves the folder as it found it: the log and
// its index that it made (neither was there before) go, as removeEmptyLog
// allows.
void removeSideFilesMade(const QString& path, SideFiles before);
// A run that could only read the file (it was read-only, or the user may
// not change it) leaves the log and its index beside it, made with the
// file's permissions then; a later run that may write the file cannot use
// them and could not write. Such files go, as removeEmptyLog allows (a
// reader writes no page into the log).
void removeSideFilesLeftByAReader(const QString& path);

// The result code a failure is told by: SQLite calls a failure to make or
// grow the index beside a write-ahead log (-shm) an I/O error, or a file
// that cannot be opened; when the system's reason is a full disk, it is
// SQLITE_FULL.
int withSpaceReason(sqlite3* db, int rc);

// Turns an SQLite result code into the program's AppError numbers: a
// duplicate key -2147467259, a file in use, full, read-only, unreadable or
// damaged each its own number with a plain description.
[[noreturn]] void raise(sqlite3* db, int rc, const QString& source);

// The plain words for a failure of the dictionary file itself (in use by
// another copy, disk full, read-only, disk error, damaged, out of memory);
// "" for any other error number.
QString storageProblem(long number);
bool isStorageFailure(long number);

}  // namespace orv::db
