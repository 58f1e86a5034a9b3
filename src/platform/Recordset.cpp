#include "platform/Recordset.h"

#include <QRegularExpression>
#include <cstring>
#include <limits>
#include <string>

#include "platform/AppError.h"
#include "platform/TextMatch.h"

namespace orv::db {

namespace {

const QString kSource = QStringLiteral("Recordset");
constexpr quint32 kNullLen = std::numeric_limits<quint32>::max();
constexpr qint64 kNullInt = std::numeric_limits<qint64>::min();

bool isLatin1(QStringView s) {
    for (QChar c : s)
        if (c.unicode() > 0xff) return false;
    return true;
}

bool isAscii(QByteArrayView u) {
    const char* p = u.data();
    qsizetype n = u.size();
    quint64 bits = 0;
    for (; n >= 8; p += 8, n -= 8) {
        quint64 w;
        memcpy(&w, p, 8);
        bits |= w;
    }
    for (; n > 0; ++p, --n) bits |= uchar(*p);
    return (bits & 0x8080808080808080ull) == 0;
}

[[noreturn]] void noCurrent() {
    throw AppError(err::NoCurrentRecord, kSource,
                   QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                  "Requested operation requires a current record."));
}

}  // namespace

// One column of the snapshot: whole numbers in a vector, texts packed into one
// buffer that is one byte a character until a wider character arrives.
struct Recordset::Column {
    QString name;
    bool integer = false;
    std::vector<qint64> ints;

    bool wide = false;
    std::string narrow;
    QString wideBuf;
    std::vector<quint32> start;
    std::vector<quint32> len;

    void widen() {
        wideBuf = QString::fromLatin1(narrow.data(), qsizetype(narrow.size()));
        std::string().swap(narrow);
        wide = true;
    }

    void toText() {
        std::vector<qint64> old;
        old.swap(ints);
        integer = false;
        for (qint64 v : old) appendText(v == kNullInt ? QString() : QString::number(v), v == kNullInt);
    }

    void appendText(QStringView s, bool null) {
        if (null) {
            start.push_back(0);
            len.push_back(kNullLen);
            return;
        }
        if (!wide && !isLatin1(s)) widen();
        if (wide) {
            start.push_back(quint32(wideBuf.size()));
            wideBuf.append(s);
        } else {
            start.push_back(quint32(narrow.size()));
            const QByteArray l = QStringView(s).toLatin1();
            narrow.append(l.constData(), size_t(l.size()));
        }
        len.push_back(quint32(s.size()));
    }

    // Loading path: most stored values are plain ASCII and go into the
    // one-byte buffer without any conversion.
    void appendUtf8(QByteArrayView u) {
        if (!isAscii(u)) {
            appendText(QString::fromUtf8(u), false);
            return;
        }
        if (wide) {
            start.push_back(quint32(wideBuf.size()));
            wideBuf.append(QLatin1StringView(u.data(), u.size()));
        } else {
            start.push_back(quint32(narrow.size()));
            narrow.append(u.data(), size_t(u.size()));
        }
        len.push_back(quint32(u.size()));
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
        appendText(null ? QString() : v.toString(), null);
    }

    void set(quint32 row, const QVariant& v) {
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
        // Values rewritten in place would shift their neighbours; append the
        // new text instead. The few bytes left behind are freed at Requery.
        if (null) {
            len[row] = kNullLen;
            return;
        }
        const QString s = v.toString();
        if (!wide && !isLatin1(s)) widen();
        if (wide) {
            start[row] = quint32(wideBuf.size());
            wideBuf.append(s);
        } else {
            start[row] = quint32(narrow.size());
            const QByteArray l = s.toLatin1();
            narrow.append(l.constData(), size_t(l.size()));
        }
        len[row] = quint32(s.size());
    }

    bool isNull(quint32 row) const { return integer ? ints[row] == kNullInt : len[row] == kNullLen; }

    QVariant get(quint32 row) const {
        if (integer) return ints[row] == kNullInt ? QVariant() : QVariant(qlonglong(ints[row]));
        if (len[row] == kNullLen) return QVariant();
        return QVariant(text(row));
    }

    QString text(quint32 row) const {
        if (integer) return ints[row] == kNullInt ? QString() : QString::number(ints[row]);
        if (len[row] == kNullLen) return QString();
        if (len[row] == 0) return QStringLiteral("");
        if (wide) return QString(wideBuf.constData() + start[row], len[row]);
        return QString::fromLatin1(narrow.data() + start[row], len[row]);
    }

    // Calls f(QStringView or QLatin1StringView) for a non-null value.
    template <typename F>
    bool visit(quint32 row, F&& f) const {
        if (integer) {
            if (ints[row] == kNullInt) return false;
            const QString s = QString::number(ints[row]);
            return f(QStringView(s));
        }
        if (len[row] == kNullLen) return false;
        if (wide) return f(QStringView(wideBuf.constData() + start[row], len[row]));
        return f(QLatin1StringView(narrow.data() + start[row], len[row]));
    }
};

namespace {

template <typename View>
bool likeView(View text, QStringView foldedPattern) {
    if constexpr (std::is_same_v<View, QStringView>) {
        return match::likeFolded(text, foldedPattern, match::kFindLike);
    } else {
        // Latin-1 text: widen into a small buffer. Most values are short.
        char16_t buf[256];
        if (text.size() <= 256) {
            for (qsizetype i = 0; i < text.size(); ++i) buf[i] = uchar(text[i].toLatin1());
            return match::likeFolded(QStringView(buf, text.size()), foldedPattern, match::kFindLike);
        }
        return match::likeFolded(QString(text), foldedPattern, match::kFindLike);
    }
}

template <typename View>
int compareView(View text, QStringView value) {
    if constexpr (std::is_same_v<View, QStringView>) {
        return match::compareNoCase(text, value);
    } else {
        return match::compareNoCase(QString(text), value);
    }
}

}  // namespace

// ---- opening ----------------------------------------------------------------

std::unique_ptr<Recordset> Recordset::open(std::shared_ptr<Connection> conn, const QString& sql,
                                           const QVariantList& params, const QString& table,
                                           const QString& keyColumn) {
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

void Recordset::load() {
    Statement st = conn_->prepare(sql_);
    st.bindAll(params_);
    columns_.clear();
    byName_.clear();
    order_.clear();
    storedRows_ = 0;
    const int n = st.columnCount();
    for (int i = 0; i < n; ++i) {
        auto c = std::make_unique<Column>();
        c->name = st.columnName(i);
        c->integer = st.declType(i).contains(QStringLiteral("INT"), Qt::CaseInsensitive);
        byName_.insert(match::folded(c->name), i);
        columns_.push_back(std::move(c));
    }
    keyField_ = keyName_.isEmpty() ? -1 : fieldIndex(keyName_);
    while (st.step()) {
        for (int i = 0; i < n; ++i) {
            Column& c = *columns_[i];
            if (c.integer) {
                c.append(st.value(i));
            } else {
                const QByteArrayView u = st.utf8(i);
                if (u.data()) c.appendUtf8(u);
                else c.appendText(QStringView(), true);
            }
        }
        order_.push_back(storedRows_++);
    }
    pending_.clear();
    adding_ = false;
    pos_ = 0;   // the first row is current; an empty recordset is at BOF and EOF
}

// ---- shape ------------------------------------------------------------------

QString Recordset::fieldName(int i) const { return col(i).name; }

int Recordset::fieldIndex(QStringView name) const { return byName_.value(match::folded(name), -1); }

const Recordset::Column& Recordset::col(int i) const {
    if (i < 0 || i >= int(columns_.size()))
        throw AppError(3265, kSource, QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
    return *columns_[size_t(i)];
}

int Recordset::requireField(QStringView name) const {
    const int i = fieldIndex(name);
    if (i < 0)
        throw AppError(3265, kSource,
                       QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal (%1).")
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

void Recordset::moveTo(qsizetype position) {
    setMoved(std::clamp<qsizetype>(position, -1, recordCount()));
}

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
        for (auto& c : columns_) {
            if (c->integer) c->ints.pop_back();
            else {
                c->start.pop_back();
                c->len.pop_back();
            }
        }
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
        const QString sql = names.isEmpty()
                                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table_)
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(table_, names.join(u','), marks.join(u','));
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
    if (keyField_ < 0) throw AppError(err::Unspecified, kSource, QStringLiteral("The recordset has no key to update by."));
    QStringList sets;
    QVariantList values;
    for (auto it = pending_.cbegin(); it != pending_.cend(); ++it) {
        sets << columns_[size_t(it.key())]->name + QStringLiteral("=?");
        values << it.value();
    }
    values << stored(keyField_, pos_);
    const int changed = conn_->exec(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3=?").arg(table_, sets.join(u','), keyName_), values);
    if (changed == 0)
        throw AppError(err::RowChanged, kSource,
                       QStringLiteral("Row cannot be located for updating. Some values may have been changed since it was last read."));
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
    if (keyField_ < 0 || table_.isEmpty()) throw AppError(err::Unspecified, kSource, QStringLiteral("The recordset is read-only."));
    conn_->exec(QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(table_, keyName_), {stored(keyField_, pos_)});
    pending_.clear();
    order_.erase(order_.begin() + pos_);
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
    for (qsizetype p = std::max<qsizetype>(start, 0); p < recordCount(); ++p) {
        if (adding_ && p == pos_) continue;
        const quint32 row = order_[size_t(p)];
        const bool hit = c.visit(row, [&](auto view) {
            switch (op) {
            case FindOp::Like: return likeView(view, pattern);
            case FindOp::Equal: return view.size() == pattern.size() && compareView(view, pattern) == 0;
            case FindOp::GreaterEqual: return compareView(view, pattern) >= 0;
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
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*(LIKE|=|>=)\s*(?:'((?:[^']|'')*)'|([^\s']+))\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(criterion);
    if (!m.hasMatch() || fieldIndex(m.captured(1)) < 0)
        throw AppError(err::BadCriterion, kSource,
                       QStringLiteral("Arguments are of the wrong type, are out of acceptable range, or are in conflict with one another."));
    const QString opText = m.captured(2).toUpper();
    const FindOp op = opText == u"LIKE" ? FindOp::Like : opText == u"=" ? FindOp::Equal : FindOp::GreaterEqual;
    const bool quoted = m.capturedStart(3) >= 0;
    // Only the ">=" form is written with a bare value ("col >= !").
    if (!quoted && op != FindOp::GreaterEqual)
        throw AppError(err::BadCriterion, kSource,
                       QStringLiteral("Arguments are of the wrong type, are out of acceptable range, or are in conflict with one another."));
    QString value = quoted ? m.captured(3) : m.captured(4);
    value.replace(QStringLiteral("''"), QStringLiteral("'"));
    Find(m.captured(1), op, value);
}

}  // namespace orv::db
