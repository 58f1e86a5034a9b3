#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/Database.h"

namespace orv::db {

// A client-side snapshot of a query's rows with a cursor, in the manner the
// dictionary's windows work: move, find forward, read fields by name, edit the
// current row and write it back with Update. Reads never touch the database
// again; changes made elsewhere are seen only after Requery.
//
// Storage is by column, each column one packed UTF-8 buffer, so a dictionary
// of a hundred thousand entries stays small and a Find scans memory
// contiguously.
class Recordset : public QObject {
    Q_OBJECT
public:
    enum class FindOp { Like, Equal, GreaterEqual };

    // Reads all rows of `sql`. Update and Delete write back to `table`, keyed
    // by `keyColumn`, which must be one of the selected columns (e.g. EngID,
    // or rowid selected as such).
    static std::unique_ptr<Recordset> open(std::shared_ptr<Connection> conn, const QString& sql,
                                           const QVariantList& params, const QString& table, const QString& keyColumn);
    // Reads all rows of `table` ordered by `orderBy`, one column and an
    // optional ASC or DESC ("English ASC"), in the order the UNOCASE
    // collation gives.
    static std::unique_ptr<Recordset> openTable(std::shared_ptr<Connection> conn, const QString& table,
                                                const QString& orderBy, const QString& keyColumn);
    ~Recordset() override;

    // --- shape ---
    int fieldCount() const { return int(columns_.size()); }
    QString fieldName(int i) const;
    int fieldIndex(QStringView name) const;  // case-blind; -1 when absent
    qsizetype recordCount() const { return qsizetype(order_.size()); }

    // --- position ---
    bool BOF() const { return pos_ < 0 || order_.empty(); }
    bool atEOF() const { return pos_ >= recordCount() || order_.empty(); }
    bool hasCurrent() const { return pos_ >= 0 && pos_ < recordCount(); }
    qsizetype position() const { return pos_; }  // 0-based; -1 before the first row
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void moveTo(qsizetype position);  // -1 ..= recordCount()

    // Bookmarks are the row keys; they stay valid across appends and deletes.
    QVariant Bookmark() const;
    void setBookmark(const QVariant& key);

    // --- fields of the current row (pending value first) ---
    QVariant value(QStringView field) const;
    QVariant value(int field) const;
    QString text(QStringView field) const;  // Null reads as ""
    bool isNull(QStringView field) const;
    void setValue(QStringView field, const QVariant& v);
    bool editPending() const { return !pending_.isEmpty() || adding_; }

    // --- writing ---
    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();
    void Requery();

    // --- finding: forward from the current row, inclusive; no hit = EOF ---
    // LIKE takes `*` and `%` for any run, everything else literal, case-blind;
    // Null never matches.
    void Find(QStringView field, FindOp op, const QString& value);
    // The criterion text forms "col LIKE 'pat'", "col = 'v'" and "col >= !";
    // anything else raises 3001.
    void Find(const QString& criterion);

    // A value of any row without moving the cursor (lists use it).
    QString textAt(qsizetype position, int field) const;
    // Values of one column over all rows in order.
    QStringList columnTexts(QStringView field) const;

Q_SIGNALS:
    // The cursor moved or the current row's values changed.
    void currentChanged();
    // Rows were added, removed or re-read.
    void rowsChanged();

private:
    struct Column;
    Recordset() = default;
    void load();
    void sortRows();
    void readRows(Statement& st, const std::vector<Column*>& cols, qsizetype expectedRows);
    const Column& col(int i) const;
    int requireField(QStringView name) const;
    void requireCurrent() const;
    QVariant stored(int field, qsizetype pos) const;
    void setMoved(qsizetype newPos);
    void dropPending();
    qsizetype findFrom(qsizetype start, int field, FindOp op, const QString& value) const;

    std::shared_ptr<Connection> conn_;
    QString sql_;
    QVariantList params_;
    QString table_;
    QString keyName_;
    QString orderBy_;  // set for recordsets opened with openTable
    int keyField_ = -1;

    std::vector<std::unique_ptr<Column>> columns_;
    QHash<QString, int> byName_;  // folded name -> index
    std::vector<quint32> order_;  // position -> storage row
    quint64 orderStamp_ = 0;      // changes when rows leave order_ (see findFrom)
    quint32 storedRows_ = 0;
    qsizetype pos_ = -1;

    QHash<int, QVariant> pending_;
    bool adding_ = false;
    qsizetype posBeforeAdd_ = -1;
};

}  // namespace orv::db
