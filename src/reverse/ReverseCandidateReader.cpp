#include "reverse/ReverseCandidateReader.h"

#include "platform/Database.h"

namespace orv::reverse {

namespace {

// Above every text that begins with a given one and a blank: the text, a
// blank and the highest character there is.
QString pastLonger(const QString& text) { return text + u' ' + QString::fromUcs4(U"\U0010FFFF", 1); }

}  // namespace

struct ReverseCandidateReader::Statements {
    std::optional<db::Statement> byWordOrKey, byKey, longerWordOrKey, longerKey, marks;
};

ReverseCandidateReader::ReverseCandidateReader(const db::Connection& connection, const LanguageInfo& language)
    : c_(connection), lang_(language), st_(std::make_unique<Statements>()) {}

ReverseCandidateReader::~ReverseCandidateReader() = default;

ReverseCandidateReader::Lookup ReverseCandidateReader::byWordOrKey(const QString& text) { return lookUp(text, true); }

ReverseCandidateReader::Lookup ReverseCandidateReader::byKey(const QString& text) { return lookUp(text, false); }

ReverseCandidateReader::Lookup ReverseCandidateReader::lookUp(const QString& text, bool withWord) {
    const QString& word = lang_.reverseOriginal;
    const QString& key = lang_.reverseNoAccent;
    const QString& table = lang_.reverseTable;
    auto& rows = withWord ? st_->byWordOrKey : st_->byKey;
    auto& longer = withWord ? st_->longerWordOrKey : st_->longerKey;
    if (!rows) {
        const QString columns = ReverseRow::columns(lang_);
        rows = withWord ? c_.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1 UNION "
                                                    "SELECT %1 FROM %2 WHERE %4 = ?1")
                                         .arg(columns, table, word, key))
                        : c_.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1").arg(columns, table, key));
        const QString range = QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2 >= ?1 AND %2 < ?2)");
        longer = withWord ? c_.prepare(QStringLiteral("SELECT ") + range.arg(table, word) + QStringLiteral(" OR ") +
                                       range.arg(table, key))
                          : c_.prepare(QStringLiteral("SELECT ") + range.arg(table, key));
    }
    Lookup r;
    rows->reset();
    rows->bind(1, text);
    while (rows->step()) r.rows.push_back(ReverseRow::read(*rows));
    rows->reset();
    longer->reset();
    longer->bindAll({text + u' ', pastLonger(text)});
    r.longerMayExist = longer->step() && longer->int64(0) != 0;
    longer->reset();
    return r;
}

bool ReverseCandidateReader::marksLeft() {
    if (!st_->marks)
        st_->marks =
            c_.prepare(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE searchtag IS NOT ' ' COLLATE BINARY)")
                           .arg(lang_.reverseTable));
    st_->marks->reset();
    const bool left = st_->marks->step() && st_->marks->int64(0) != 0;
    st_->marks->reset();
    return left;
}

void ReverseCandidateReader::clearMarks() const {
    c_.exec(QStringLiteral("UPDATE %1 SET searchtag = ' ' WHERE searchtag IS NOT ' ' COLLATE BINARY")
                .arg(lang_.reverseTable));
}

}  // namespace orv::reverse
