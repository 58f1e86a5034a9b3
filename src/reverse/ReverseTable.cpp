/*
 * Reads and writes the rows of the reverse tables and computes the key and ptag stored with each
 * word. A ReverseTable serves one language: its methods take table and column names from
 * language(), fetch a cached statement through prepared(), bind the values, step and reset.
 * Lookups and writes both build the key with reverseKey(), so the two sides agree; after a change
 * to the folding, refreshReverseKeys() brings stored keys back in line. Transactions are left to
 * the caller.
 */
#include "reverse/ReverseTable.h"

#include <optional>

#include "platform/Database.h"
#include "platform/VbText.h"
#include "text/Fold.h"
#include "text/TextRoutines.h"

namespace orv::reverse {

QString reverseKey(QStringView word) {
    QString w = vb::LCase(vb::Trim(word));
    return text::No_Accent_Key(w);
}

// Collects the changed keys first and writes them after the read loop, so the table is not updated
// under a SELECT that is still stepping. Rows whose key already matches are neither written nor
// counted, so a second run finds nothing to do.
int refreshReverseKeys(const db::Connection& c) {
    int rewritten = 0;
    for (Lang lang : allLanguages()) {
        if (lang == Lang::English) continue;
        const LanguageInfo& l = language(lang);
        db::Statement read = c.prepare(
            QStringLiteral("SELECT rowid, %1, %2 FROM %3").arg(l.reverseOriginal, l.reverseNoAccent, l.reverseTable));
        QList<std::pair<qint64, QString>> changes;
        while (read.step()) {
            const QString word = read.text(1);
            if (word.isNull() || !text::holdsLateFoldLetters(word)) continue;
            const QString key = reverseKey(word);
            if (key != read.text(2)) changes.append({read.int64(0), key});
        }
        db::Statement write =
            c.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(l.reverseTable, l.reverseNoAccent));
        for (const auto& [rowid, key] : changes) {
            // A statement that has been stepped must be reset before it takes new values.
            write.reset();
            write.bindAll({key, rowid});
            write.step();
        }
        rewritten += int(changes.size());
    }
    return rewritten;
}

// The user language counts letters in the key but blanks in the word itself. For "o'le wa" the key
// is "ole wa", giving 5 letters plus 1 blank, so 6; for Yoruba the same word gives its full
// length, 7.
qint64 reversePtag(Lang lang, QStringView word) {
    const QString w = vb::LCase(vb::Trim(word));
    if (lang != Lang::MyLang) return w.size();
    qint64 n = 0;
    for (QChar ch : reverseKey(w)) {
        const char16_t c = ch.unicode();
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_') ++n;
    }
    return n + w.count(u' ');
}

// read() takes these columns by position, 0 for rowid to 6 for ptag, so a change here needs the
// same change there.
QString ReverseRow::columns(const LanguageInfo& l) {
    return QStringLiteral("rowid, %1, %2, English, English_type_count, searchtag, ptag")
        .arg(l.reverseOriginal, l.reverseNoAccent);
}

ReverseRow ReverseRow::read(const db::Statement& st) {
    auto intOrNull = [&](int col) -> std::optional<qint64> {
        if (st.isNull(col)) return std::nullopt;
        return st.int64(col);
    };
    // The values fill ReverseRow in the order its fields are declared; reordering the fields would
    // mix up texts of the same type without an error.
    return {st.int64(0), st.text(1), st.text(2), st.text(3), intOrNull(4), st.text(5), intOrNull(6)};
}

// One slot for each SQL text, empty until first used.
struct ReverseTable::Statements {
    std::optional<db::Statement> byWord, byKey, insert, rewrite, writeList, remove;
};

ReverseTable::ReverseTable(const db::Connection& c, Lang lang)
    : c_(c), lang_(lang), st_(std::make_unique<Statements>()) {}

// Defined here because the unique_ptr needs the complete Statements type, which the header only
// declares.
ReverseTable::~ReverseTable() = default;

namespace {

// The SQL counts only on the first call for a slot, so a slot must be given the same text each
// time; that holds because a table's language does not change. The reset also clears a statement
// left in mid-step by an exception.
db::Statement& prepared(std::optional<db::Statement>& slot, const db::Connection& c, const QString& sql) {
    if (!slot) slot.emplace(c.prepare(sql));
    slot->reset();
    return *slot;
}

}  // namespace

QList<ReverseRow> ReverseTable::rowsOf(const QString& word) {
    const LanguageInfo& l = language(lang_);
    const QString select = QStringLiteral("SELECT %1 FROM %2 ").arg(ReverseRow::columns(l), l.reverseTable);
    const bool byKey = lang_ != Lang::MyLang && word.contains(u'\'');
    db::Statement& st = byKey
                            ? prepared(st_->byKey, c_, select + QStringLiteral("WHERE %1 = ?").arg(l.reverseNoAccent))
                            : prepared(st_->byWord, c_, select + QStringLiteral("WHERE %1 = ?").arg(l.reverseOriginal));
    // Words are stored lower-cased; the column's collation folds only A-Z,
    // so the word is lower-cased here for the other capitals.
    st.bind(1, byKey ? reverseKey(word) : vb::LCase(vb::Trim(word)));
    QList<ReverseRow> rows;
    const QString wanted = vb::LCase(vb::Trim(word));
    while (st.step()) {
        ReverseRow r = ReverseRow::read(st);
        // The words "o'le" and "ole" share the key "ole", so a lookup of "o'le" can return both
        // rows; only the first is kept.
        if (byKey && vb::LCase(vb::Trim(r.word)) != wanted) continue;
        rows << r;
    }
    // Ends the SELECT before the caller starts to write to the same table.
    st.reset();
    return rows;
}

// Derives the key itself, whereas rewrite() stores the key it is given, so a caller that changes
// the word there must set the key too.
qint64 ReverseTable::insert(const QString& word, const QString& english, qint64 count, qint64 ptag) {
    const LanguageInfo& l = language(lang_);
    db::Statement& st = prepared(st_->insert, c_,
                                 QStringLiteral("INSERT INTO %1 (%2, %3, English, English_type_count, searchtag, ptag) "
                                                "VALUES (?, ?, ?, ?, ' ', ?)")
                                     .arg(l.reverseTable, l.reverseOriginal, l.reverseNoAccent));
    st.bindAll({word, reverseKey(word), english, count, ptag});
    st.step();
    st.reset();
    return c_.lastInsertId();
}

void ReverseTable::rewrite(const ReverseRow& row) {
    const LanguageInfo& l = language(lang_);
    db::Statement& st =
        prepared(st_->rewrite, c_,
                 QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, English = ?, English_type_count = ?, ptag = ? "
                                "WHERE rowid = ?")
                     .arg(l.reverseTable, l.reverseOriginal, l.reverseNoAccent));
    // A missing count or ptag is written as 0, as it always was.
    st.bindAll({row.word, row.key, row.english, row.count.value_or(0), row.ptag.value_or(0), row.rowid});
    st.step();
    st.reset();
}

// Leaves the count alone, so numbers are not handed out again: if a list with count 3 loses "#3#",
// the next meaning added gets 4.
void ReverseTable::writeList(qint64 rowid, const QString& english) {
    db::Statement& st =
        prepared(st_->writeList, c_,
                 QStringLiteral("UPDATE %1 SET English = ? WHERE rowid = ?").arg(language(lang_).reverseTable));
    st.bindAll({english, rowid});
    st.step();
    st.reset();
}

void ReverseTable::remove(qint64 rowid) {
    db::Statement& st =
        prepared(st_->remove, c_, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(language(lang_).reverseTable));
    st.bind(1, rowid);
    st.step();
    st.reset();
}

// Rows removed by the first DELETE are gone before the second runs, so none is counted twice. A
// missing (NULL) list does not match = '' and stays. arg() replaces only a "%" followed by a
// digit, which leaves the LIKE pattern whole.
int ReverseTable::cleanUp() {
    const LanguageInfo& l = language(lang_);
    int n = c_.exec(QStringLiteral("DELETE FROM %1 WHERE English = ''").arg(l.reverseTable));
    n += c_.exec(QStringLiteral("DELETE FROM %1 WHERE %2 LIKE '%<%'").arg(l.reverseTable, l.reverseOriginal));
    return n;
}

qint64 ReverseTable::rowCount() {
    return c_.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(language(lang_).reverseTable)).toLongLong();
}

}  // namespace orv::reverse
