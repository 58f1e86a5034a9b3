/*
 * Looks up reverse rows by exact word or key and, in a second query, asks whether longer phrases
 * starting with the same text exist. The public look-ups all lead to rows() or lookUp(), where a
 * flag decides whether the word column is searched besides the key column. Statements are prepared
 * on first use and kept for the reader's lifetime, so repeated look-ups only bind new values. The
 * mark routines work on the same language's table.
 */
#include "reverse/ReverseCandidateReader.h"

#include "platform/Database.h"
#include "platform/Schema.h"

namespace orv::reverse {

namespace {

// Above every text that begins with a given one and a blank: the text, a
// blank and the highest character there is.
QString pastLonger(const QString& text) { return text + u' ' + QString::fromUcs4(U"\U0010FFFF", 1); }

}  // namespace

// One slot for each query shape, empty until first needed. The table and column names are fixed in
// the SQL text, which works because a reader serves a single language.
struct ReverseCandidateReader::Statements {
    std::optional<db::Statement> byWordOrKey, byKey, longerWordOrKey, longerKey, marks;
};

// Connection and language are held by reference, so both must outlive the reader.
ReverseCandidateReader::ReverseCandidateReader(const db::Connection& connection, const LanguageInfo& language)
    : c_(connection), lang_(language), st_(std::make_unique<Statements>()) {}

ReverseCandidateReader::~ReverseCandidateReader() = default;

ReverseCandidateReader::Lookup ReverseCandidateReader::byWordOrKey(const QString& text) { return lookUp(text, true); }

ReverseCandidateReader::Lookup ReverseCandidateReader::byKey(const QString& text) { return lookUp(text, false); }

std::vector<ReverseRow> ReverseCandidateReader::rowsEqualTo(const QString& text) { return rows(text, true); }

std::vector<ReverseRow> ReverseCandidateReader::rowsWithKey(const QString& text) { return rows(text, false); }

std::vector<ReverseRow> ReverseCandidateReader::rows(const QString& text, bool withWord) {
    auto& st = withWord ? st_->byWordOrKey : st_->byKey;
    if (!st) {
        const QString columns = ReverseRow::columns(lang_);
        const QString& table = lang_.reverseTable;
        // UNION drops identical results, so a row whose word and key both equal the text comes
        // back once.
        st = withWord
                 ? c_.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1 UNION "
                                             "SELECT %1 FROM %2 WHERE %4 = ?1")
                                  .arg(columns, table, lang_.reverseOriginal, lang_.reverseNoAccent))
                 : c_.prepare(
                       QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1").arg(columns, table, lang_.reverseNoAccent));
    }
    std::vector<ReverseRow> found;
    st->reset();
    st->bind(1, text);
    while (st->step()) found.push_back(ReverseRow::read(*st));
    // Reset after reading as well as before, so that the kept statement is not left open between
    // look-ups.
    st->reset();
    return found;
}

ReverseCandidateReader::Lookup ReverseCandidateReader::lookUp(const QString& text, bool withWord) {
    auto& longer = withWord ? st_->longerWordOrKey : st_->longerKey;
    if (!longer) {
        // A half-open range finds the longer phrases: for "ile" it runs from "ile " to just below
        // "ile " plus the highest character. That takes in "ile nla" but neither "ile" itself nor
        // "ilex", whose fourth character sorts above the blank.
        const QString range = QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2 >= ?1 AND %2 < ?2)");
        const QString& table = lang_.reverseTable;
        longer = withWord ? c_.prepare(QStringLiteral("SELECT ") + range.arg(table, lang_.reverseOriginal) +
                                       QStringLiteral(" OR ") + range.arg(table, lang_.reverseNoAccent))
                          : c_.prepare(QStringLiteral("SELECT ") + range.arg(table, lang_.reverseNoAccent));
    }
    Lookup r;
    r.rows = rows(text, withWord);
    longer->reset();
    longer->bindAll({text + u' ', pastLonger(text)});
    // EXISTS yields one row holding 0 or 1, so the value has to be read; a successful step alone
    // does not mean that a longer phrase was found.
    r.longerMayExist = longer->step() && longer->int64(0) != 0;
    longer->reset();
    return r;
}

// The marks are looked for and cleared with the very term of the index that
// holds the marked rows, so neither reads the rows at rest.
bool ReverseCandidateReader::marksLeft() {
    if (!st_->marks)
        st_->marks = c_.prepare(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2)")
                                    .arg(lang_.reverseTable, QLatin1StringView(db::kMarkedReverseRow)));
    st_->marks->reset();
    const bool left = st_->marks->step() && st_->marks->int64(0) != 0;
    st_->marks->reset();
    return left;
}

// Runs as a one-off statement and touches none of the kept ones.
void ReverseCandidateReader::clearMarks() const {
    c_.exec(QStringLiteral("UPDATE %1 SET searchtag = ' ' WHERE %2")
                .arg(lang_.reverseTable, QLatin1StringView(db::kMarkedReverseRow)));
}

}  // namespace orv::reverse
