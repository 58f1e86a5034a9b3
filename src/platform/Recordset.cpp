#include "platform/Recordset.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <cstring>
#include <limits>
#include <algorithm>
#include <string>
#include <string_view>

#include "platform/AppError.h"
#include "platform/TextMatch.h"

namespace orv::db {

namespace {

const QString kSource = QStringLiteral("Recordset");
constexpr quint32 kNullLen = std::numeric_limits<quint32>::max();
constexpr qint64 kNullInt = std::numeric_limits<qint64>::min();

[[noreturn]] void noCurrent() {
    throw AppError(err::NoCurrentRecord, kSource,
                   QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                  "Requested operation requires a current record."));
}

// A text column's values as a LIKE find compares them (see
// match::appendFoldedUnitBytes), one after another in the recordset's order,
// each followed by a byte no folded text holds, a Null by nothing at all. A
// find of a text anywhere is then one byte search from the first position on,
// reading memory front to back wherever the order put the rows.
struct FoldedKeys {
    static constexpr char kEnd = '\xFF';
    quint64 orderStamp = 0;  // the order the texts are laid out in
    std::string bytes;
    std::vector<quint32> start;  // by position, then the end of the last

    // The first position from `from` on whose text holds `needle` (not
    // empty); `positions` when none does.
    qsizetype find(qsizetype from, qsizetype positions, std::string_view needle) const {
        const size_t at = size_t(start[size_t(from)]);
        const void* hit = ::memmem(bytes.data() + at, bytes.size() - at, needle.data(), needle.size());
        if (!hit) return positions;
        const auto offset = quint32(static_cast<const char*>(hit) - bytes.data());
        return qsizetype(std::upper_bound(start.begin(), start.end(), offset) - start.begin()) - 1;
    }
    bool isNull(qsizetype position) const { return start[size_t(position)] == start[size_t(position) + 1]; }
};

}  // namespace

// One column of the snapshot. Whole numbers sit in a vector; texts are kept
// as UTF-8, one after another in one buffer, with the end of each row's text
// (rows are read in order, so a row starts where the previous one ended).
// A text rewritten after loading is appended to the buffer and found through
// `moved`. UTF-8 keeps the mostly-ASCII dictionary at about a byte a letter.
struct Recordset::Column {
    static constexpr quint32 kNullBit = 0x80000000u;

    QString name;
    bool integer = false;
    std::vector<qint64> ints;

    std::string buf;
    std::vector<quint32> end;                           // end offset | kNullBit for Null
    QHash<quint32, std::pair<quint32, quint32>> moved;  // row -> (start, length | kNullBit)

    // Made by a find and dropped at any change (see foldedKeys).
    mutable std::unique_ptr<FoldedKeys> folded;

    qsizetype rows() const { return integer ? qsizetype(ints.size()) : qsizetype(end.size()); }

    void reserve(qsizetype n) {
        if (integer)
            ints.reserve(size_t(n));
        else
            end.reserve(size_t(n));
    }

    // During a large load, from the rows read so far: room for all, so the
    // buffer does not grow by doubling (copying, and leaving up to half of
    // itself unused). Texts that lengthen further on (growing numbers in
    // paths) are caught by the later looks; a buffer big enough stays.
    void reserveText(qsizetype total, qsizetype seen) {
        if (integer || seen <= 0) return;
        const size_t room = size_t(double(buf.size()) * double(total) / double(seen) * 1.05) + 64;
        if (room <= buf.capacity()) return;
        // A string's own reserve would at least double; a new one takes
        // what it is asked.
        std::string bigger;
        bigger.reserve(room);
        bigger.append(buf);
        buf.swap(bigger);
    }

    void toText() {
        std::vector<qint64> old;
        old.swap(ints);
        integer = false;
        for (qint64 v : old) {
            if (v == kNullInt)
                appendNull();
            else
                appendUtf8(QByteArray::number(v));
        }
    }

    void appendNull() {
        folded.reset();
        end.push_back(quint32(buf.size()) | kNullBit);
    }

    void appendUtf8(QByteArrayView u) {
        folded.reset();
        buf.append(u.data(), size_t(u.size()));
        end.push_back(quint32(buf.size()));
    }

    void append(const QVariant& v) {
        const bool null = !v.isValid() || v.isNull();
        if (integer) {
            bool ok = true;
            const qint64 n = null ? kNullInt : v.toLongLong(&ok);
            if (ok && (null || v.typeId() != QMetaType::QString || QString::number(n) == v.toString())) {
                ints.push_back(n);
                return;
            }
            toText();
        }
        if (null)
            appendNull();
        else
            appendUtf8(v.toString().toUtf8());
    }

    void popBack() {
        folded.reset();
        if (integer) {
            ints.pop_back();
        } else {
            // The buffer is left as it is: texts rewritten since the row was
            // added may lie beyond its end.
            moved.remove(quint32(end.size() - 1));
            end.pop_back();
        }
    }

    void set(quint32 row, const QVariant& v) {
        folded.reset();
        const bool null = !v.isValid() || v.isNull();
        if (integer) {
            bool ok = true;
            const qint64 n = null ? kNullInt : v.toLongLong(&ok);
            if (ok) {
                ints[row] = n;
                return;
            }
            toText();
        }
        // Texts rewritten in place would shift their neighbours; the new text
        // goes to the end of the buffer instead (freed at Requery).
        if (null) {
            moved.insert(row, {0u, kNullBit});
            return;
        }
        const QByteArray u = v.toString().toUtf8();
        moved.insert(row, {quint32(buf.size()), quint32(u.size())});
        buf.append(u.constData(), size_t(u.size()));
    }

    // Where row's text lies; false for Null.
    bool span(quint32 row, quint32* from, quint32* length) const {
        if (!moved.isEmpty()) {
            auto it = moved.constFind(row);
            if (it != moved.constEnd()) {
                if (it->second & kNullBit) return false;
                *from = it->first;
                *length = it->second;
                return true;
            }
        }
        const quint32 e = end[row];
        if (e & kNullBit) return false;
        *from = row == 0 ? 0 : (end[row - 1] & ~kNullBit);
        *length = e - *from;
        return true;
    }

    bool isNull(quint32 row) const {
        if (integer) return ints[row] == kNullInt;
        quint32 f, n;
        return !span(row, &f, &n);
    }

    QVariant get(quint32 row) const {
        if (integer) return ints[row] == kNullInt ? QVariant() : QVariant(qlonglong(ints[row]));
        quint32 f, n;
        if (!span(row, &f, &n)) return QVariant();
        return QVariant(n == 0 ? QStringLiteral("") : QString::fromUtf8(buf.data() + f, n));
    }

    QString text(quint32 row) const {
        if (integer) return ints[row] == kNullInt ? QString() : QString::number(ints[row]);
        quint32 f, n;
        if (!span(row, &f, &n)) return QString();
        return n == 0 ? QStringLiteral("") : QString::fromUtf8(buf.data() + f, n);
    }

    // The texts laid out in the order of `order` (a text column's only),
    // kept until the column or the order changes.
    const FoldedKeys& foldedKeys(const std::vector<quint32>& order, quint64 orderStamp) const {
        if (folded && folded->orderStamp == orderStamp) return *folded;
        auto f = std::make_unique<FoldedKeys>();
        f->orderStamp = orderStamp;
        f->bytes.reserve(buf.size() + order.size());
        f->start.reserve(order.size() + 1);
        for (quint32 row : order) {
            f->start.push_back(quint32(f->bytes.size()));
            quint32 from, length;
            if (!span(row, &from, &length)) continue;
            if (!match::appendFoldedUnitBytes({buf.data() + from, qsizetype(length)}, f->bytes))
                f->bytes.append(buf.data() + from, length);
            f->bytes.push_back(FoldedKeys::kEnd);
        }
        f->start.push_back(quint32(f->bytes.size()));
        folded = std::move(f);
        return *folded;
    }

    // Calls f(QStringView) for a whole number and f(match::Utf8View) for a
    // text; Null calls nothing and answers false.
    template <typename F>
    bool visit(quint32 row, F&& f) const {
        if (integer) {
            if (ints[row] == kNullInt) return false;
            const QString s = QString::number(ints[row]);
            return f(QStringView(s));
        }
        quint32 from, n;
        if (!span(row, &from, &n)) return false;
        return f(match::Utf8View{buf.data() + from, qsizetype(n)});
    }
};

// ---- opening ----------------------------------------------------------------

std::unique_ptr<Recordset> Recordset::open(std::shared_ptr<Connection> conn, const QString& sql,
                                           const QVariantList& params, const QString& table, const QString& keyColumn) {
    std::unique_ptr<Recordset> rs(new Recordset());
    rs->conn_ = std::move(conn);
    rs->sql_ = sql;
    rs->params_ = params;
    rs->table_ = table;
    rs->keyName_ = keyColumn;
    rs->load();
    return rs;
}

Recordset::~Recordset() = default;

std::unique_ptr<Recordset> Recordset::openTable(std::shared_ptr<Connection> conn, const QString& table,
                                                const QString& orderBy, const QString& keyColumn) {
    std::unique_ptr<Recordset> rs(new Recordset());
    rs->conn_ = std::move(conn);
    rs->table_ = table;
    rs->orderBy_ = orderBy;
    rs->keyName_ = keyColumn;
    // Rows are read in storage order, which reads the file front to back,
    // and put in order here: walking the index would visit the table's pages
    // in English order, which costs more than the sort.
    rs->sql_ = QStringLiteral("SELECT * FROM %1").arg(table);
    rs->load();
    return rs;
}

// Orders the rows by one column the way the database's UNOCASE collation
// would: Null first, then case-folded text unit by unit, ties in storage
// order.
void Recordset::sortRows() {
    const QStringList parts = orderBy_.simplified().split(u' ');
    const int field = fieldIndex(parts.value(0));
    if (field < 0)
        throw AppError(err::BadStatement, kSource, QStringLiteral("No column %1 to order by.").arg(parts.value(0)));
    const bool descending = parts.value(1).compare(u"DESC", Qt::CaseInsensitive) == 0;
    const Column& c = *columns_[size_t(field)];
    std::u16string keys;
    std::vector<std::pair<quint32, quint32>> span(order_.size());  // start, length; length ~0 for Null
    for (quint32 row : order_) {
        const QString t = c.text(row);
        if (t.isNull()) {
            span[row] = {0, std::numeric_limits<quint32>::max()};
            continue;
        }
        span[row] = {quint32(keys.size()), quint32(t.size())};
        for (QChar ch : t) keys.push_back(match::fold(ch.unicode()));
    }
    auto less = [&](quint32 a, quint32 b) {
        const auto [sa, la] = span[a];
        const auto [sb, lb] = span[b];
        const bool na = la == std::numeric_limits<quint32>::max();
        const bool nb = lb == std::numeric_limits<quint32>::max();
        if (na || nb) return na && !nb;
        return std::u16string_view(keys.data() + sa, la) < std::u16string_view(keys.data() + sb, lb);
    };
    if (descending)
        std::stable_sort(order_.begin(), order_.end(), [&](quint32 a, quint32 b) { return less(b, a); });
    else
        std::stable_sort(order_.begin(), order_.end(), less);
}

// Appends the rows of `st` to `cols`, statement column i feeding cols[i].
void Recordset::readRows(Statement& st, const std::vector<Column*>& cols, qsizetype expectedRows) {
    const int n = int(cols.size());
    qsizetype seen = 0;
    while (st.step()) {
        ++seen;
        if (expectedRows > 2000 && (seen == 1000 || seen == expectedRows / 8 || seen == expectedRows / 2))
            for (Column* c : cols) c->reserveText(expectedRows, seen - 1);
        for (int i = 0; i < n; ++i) {
            Column& c = *cols[size_t(i)];
            if (c.integer && st.isInteger(i)) {
                c.ints.push_back(st.int64(i));
            } else if (c.integer) {
                c.append(st.value(i));
            } else {
                const QByteArrayView u = st.utf8(i);
                if (u.data())
                    c.appendUtf8(u);
                else
                    c.appendNull();
            }
        }
    }
}

void Recordset::load() {
    // A table of known size reserves its room once instead of growing.
    const qsizetype expected =
        orderBy_.isEmpty() ? 0 : conn_->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table_)).toLongLong();
    Statement st = conn_->prepare(sql_);
    st.bindAll(params_);
    columns_.clear();
    byName_.clear();
    order_.clear();
    const int n = st.columnCount();
    std::vector<Column*> cols;
    for (int i = 0; i < n; ++i) {
        auto c = std::make_unique<Column>();
        c->name = st.columnName(i);
        c->integer = st.declType(i).contains(QStringLiteral("INT"), Qt::CaseInsensitive);
        c->reserve(expected);
        byName_.insert(match::folded(c->name), i);
        cols.push_back(c.get());
        columns_.push_back(std::move(c));
    }
    keyField_ = keyName_.isEmpty() ? -1 : fieldIndex(keyName_);
    readRows(st, cols, expected);
    storedRows_ = n > 0 ? quint32(cols[0]->rows()) : 0;
    order_.reserve(storedRows_);
    for (quint32 r = 0; r < storedRows_; ++r) order_.push_back(r);
    if (!orderBy_.isEmpty()) sortRows();
    pending_.clear();
    adding_ = false;
    pos_ = 0;  // the first row is current; an empty recordset is at BOF and EOF
}

// ---- shape ------------------------------------------------------------------

QString Recordset::fieldName(int i) const { return col(i).name; }

int Recordset::fieldIndex(QStringView name) const { return byName_.value(match::folded(name), -1); }

const Recordset::Column& Recordset::col(int i) const {
    if (i < 0 || i >= int(columns_.size()))
        throw AppError(
            3265, kSource,
            QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
    return *columns_[size_t(i)];
}

int Recordset::requireField(QStringView name) const {
    const int i = fieldIndex(name);
    if (i < 0)
        throw AppError(
            3265, kSource,
            QStringLiteral(
                "Item cannot be found in the collection corresponding to the requested name or ordinal (%1).")
                .arg(name));
    return i;
}

void Recordset::requireCurrent() const {
    if (!hasCurrent()) noCurrent();
}

// ---- position ---------------------------------------------------------------

void Recordset::setMoved(qsizetype newPos) {
    dropPending();
    pos_ = newPos;
    Q_EMIT currentChanged();
}

void Recordset::MoveFirst() {
    if (order_.empty()) noCurrent();
    setMoved(0);
}

void Recordset::MoveLast() {
    if (order_.empty()) noCurrent();
    setMoved(recordCount() - 1);
}

void Recordset::MoveNext() {
    if (atEOF()) noCurrent();
    setMoved(pos_ + 1);
}

void Recordset::MovePrevious() {
    if (pos_ < 0 || order_.empty()) noCurrent();
    setMoved(pos_ - 1);
}

void Recordset::moveTo(qsizetype position) { setMoved(std::clamp<qsizetype>(position, -1, recordCount())); }

QVariant Recordset::Bookmark() const {
    requireCurrent();
    if (keyField_ < 0) return QVariant(qlonglong(order_[size_t(pos_)]));
    return stored(keyField_, pos_);
}

void Recordset::setBookmark(const QVariant& key) {
    for (qsizetype p = 0; p < recordCount(); ++p) {
        const QVariant k = keyField_ < 0 ? QVariant(qlonglong(order_[size_t(p)])) : stored(keyField_, p);
        if (k == key || (k.isValid() && key.isValid() && k.toString() == key.toString())) {
            setMoved(p);
            return;
        }
    }
    throw AppError(err::NoCurrentRecord, kSource, QStringLiteral("The bookmark names no row of the recordset."));
}

// ---- fields -----------------------------------------------------------------

QVariant Recordset::stored(int field, qsizetype pos) const {
    if (adding_ && pos == pos_) return QVariant();
    return col(field).get(order_[size_t(pos)]);
}

QVariant Recordset::value(int field) const {
    requireCurrent();
    col(field);
    auto it = pending_.constFind(field);
    if (it != pending_.constEnd()) return *it;
    return stored(field, pos_);
}

QVariant Recordset::value(QStringView field) const { return value(requireField(field)); }

QString Recordset::text(QStringView field) const {
    const QVariant v = value(field);
    return v.isNull() ? QString() : v.toString();
}

bool Recordset::isNull(QStringView field) const {
    const QVariant v = value(field);
    return !v.isValid() || v.isNull();
}

void Recordset::setValue(QStringView field, const QVariant& v) {
    requireCurrent();
    const int i = requireField(field);
    if (col(i).integer && v.isValid() && !v.isNull()) {
        bool ok = false;
        const QString s = v.toString().trimmed();
        s.toLongLong(&ok);
        if (!ok) {
            const double d = s.toDouble(&ok);
            if (ok) {
                pending_.insert(i, QVariant(qlonglong(qRound64(d))));
                return;
            }
            throw AppError(err::TypeMismatch, kSource, QStringLiteral("Type mismatch"));
        }
        pending_.insert(i, QVariant(s.toLongLong()));
        return;
    }
    pending_.insert(i, v);
}

QString Recordset::textAt(qsizetype position, int field) const {
    if (position < 0 || position >= recordCount()) return {};
    if (adding_ && position == pos_) return pending_.value(field).toString();
    return col(field).text(order_[size_t(position)]);
}

QStringList Recordset::columnTexts(QStringView field) const {
    const Column& c = col(requireField(field));
    QStringList out;
    out.reserve(recordCount());
    for (quint32 row : order_) out << c.text(row);
    return out;
}

// ---- writing ----------------------------------------------------------------

void Recordset::dropPending() {
    pending_.clear();
    if (adding_) {
        adding_ = false;
        order_.pop_back();
        --storedRows_;
        for (auto& c : columns_) c->popBack();
        Q_EMIT rowsChanged();
    }
}

void Recordset::AddNew() {
    dropPending();
    posBeforeAdd_ = pos_;
    for (auto& c : columns_) c->append(QVariant());
    order_.push_back(storedRows_++);
    adding_ = true;
    pos_ = recordCount() - 1;
    Q_EMIT rowsChanged();
    Q_EMIT currentChanged();
}

void Recordset::CancelUpdate() {
    if (adding_) {
        const qsizetype back = posBeforeAdd_;
        dropPending();
        pos_ = std::clamp<qsizetype>(back, -1, recordCount());
    } else {
        pending_.clear();
    }
    Q_EMIT currentChanged();
}

void Recordset::Update() {
    requireCurrent();
    if (table_.isEmpty()) throw AppError(err::Unspecified, kSource, QStringLiteral("The recordset is read-only."));
    const quint32 row = order_[size_t(pos_)];
    if (adding_) {
        QStringList names, marks;
        QVariantList values;
        for (auto it = pending_.cbegin(); it != pending_.cend(); ++it) {
            if (it.key() == keyField_) continue;
            names << columns_[size_t(it.key())]->name;
            marks << QStringLiteral("?");
            values << it.value();
        }
        const QString sql =
            names.isEmpty()
                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table_)
                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table_, names.join(u','), marks.join(u','));
        conn_->exec(sql, values);
        const qint64 key = conn_->lastInsertId();
        for (auto it = pending_.cbegin(); it != pending_.cend(); ++it) columns_[size_t(it.key())]->set(row, it.value());
        if (keyField_ >= 0) columns_[size_t(keyField_)]->set(row, QVariant(qlonglong(key)));
        adding_ = false;
        pending_.clear();
        Q_EMIT currentChanged();
        return;
    }
    if (pending_.isEmpty()) return;
    if (keyField_ < 0)
        throw AppError(err::Unspecified, kSource, QStringLiteral("The recordset has no key to update by."));
    QStringList sets;
    QVariantList values;
    for (auto it = pending_.cbegin(); it != pending_.cend(); ++it) {
        sets << columns_[size_t(it.key())]->name + QStringLiteral("=?");
        values << it.value();
    }
    values << stored(keyField_, pos_);
    const int changed =
        conn_->exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?").arg(table_, sets.join(u','), keyName_), values);
    if (changed == 0)
        throw AppError(
            err::RowChanged, kSource,
            QStringLiteral(
                "Row cannot be located for updating. Some values may have been changed since it was last read."));
    for (auto it = pending_.cbegin(); it != pending_.cend(); ++it) columns_[size_t(it.key())]->set(row, it.value());
    pending_.clear();
    Q_EMIT currentChanged();
}

void Recordset::Delete() {
    requireCurrent();
    if (adding_) {
        CancelUpdate();
        return;
    }
    if (keyField_ < 0 || table_.isEmpty())
        throw AppError(err::Unspecified, kSource, QStringLiteral("The recordset is read-only."));
    conn_->exec(QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(table_, keyName_), {stored(keyField_, pos_)});
    pending_.clear();
    order_.erase(order_.begin() + pos_);
    ++orderStamp_;  // the columns stay as they are
    Q_EMIT rowsChanged();
    Q_EMIT currentChanged();
}

void Recordset::Requery() {
    load();
    Q_EMIT rowsChanged();
    Q_EMIT currentChanged();
}

// ---- finding ----------------------------------------------------------------

qsizetype Recordset::findFrom(qsizetype start, int field, FindOp op, const QString& value) const {
    const Column& c = col(field);
    const QString pattern = op == FindOp::Like ? match::folded(value) : value;
    if (op == FindOp::Like && !c.integer) {
        // The search boxes' usual "*text*": the folded text's bytes anywhere
        // in a folded key's bytes, which is what the letter-by-letter match
        // finds (see match::foldedUnitBytes).
        if (const auto literal = match::containedLiteral(pattern, match::kFindLike)) {
            const std::string needle = match::foldedUnitBytes(*literal);
            const FoldedKeys& keys = c.foldedKeys(order_, orderStamp_);
            for (qsizetype p = std::max<qsizetype>(start, 0); p < recordCount(); ++p) {
                if (needle.empty()) {
                    if (keys.isNull(p)) continue;
                } else {
                    p = keys.find(p, recordCount(), needle);
                    if (p == recordCount()) break;
                }
                if (!(adding_ && p == pos_)) return p;
            }
            return recordCount();
        }
    }
    for (qsizetype p = std::max<qsizetype>(start, 0); p < recordCount(); ++p) {
        if (adding_ && p == pos_) continue;
        const quint32 row = order_[size_t(p)];
        const bool hit = c.visit(row, [&](auto view) {
            switch (op) {
                case FindOp::Like:
                    return match::likeFolded(view, pattern, match::kFindLike);
                case FindOp::Equal:
                    return match::compareNoCase(view, pattern) == 0;
                case FindOp::GreaterEqual:
                    return match::compareNoCase(view, pattern) >= 0;
            }
            return false;
        });
        if (hit) return p;
    }
    return recordCount();
}

void Recordset::Find(QStringView field, FindOp op, const QString& value) {
    const int i = requireField(field);
    const qsizetype start = pos_ < 0 ? 0 : pos_;
    const qsizetype hit = atEOF() ? recordCount() : findFrom(start, i, op, value);
    setMoved(hit);
}

void Recordset::Find(const QString& criterion) {
    // col LIKE 'pat' | col = 'v' | col = v | col >= 'v' | col >= v
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*(LIKE|=|>=)\s*(?:'((?:[^']|'')*)'|([^\s']+))\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(criterion);
    if (!m.hasMatch() || fieldIndex(m.captured(1)) < 0)
        throw AppError(
            err::BadCriterion, kSource,
            QStringLiteral(
                "Arguments are of the wrong type, are out of acceptable range, or are in conflict with one another."));
    const QString opText = m.captured(2).toUpper();
    const FindOp op = opText == u"LIKE" ? FindOp::Like : opText == u"=" ? FindOp::Equal : FindOp::GreaterEqual;
    const bool quoted = m.capturedStart(3) >= 0;
    // Only the ">=" form is written with a bare value ("col >= !").
    if (!quoted && op != FindOp::GreaterEqual)
        throw AppError(
            err::BadCriterion, kSource,
            QStringLiteral(
                "Arguments are of the wrong type, are out of acceptable range, or are in conflict with one another."));
    QString value = quoted ? m.captured(3) : m.captured(4);
    value.replace(QStringLiteral("''"), QStringLiteral("'"));
    Find(m.captured(1), op, value);
}

}  // namespace orv::db
