#include "reverse/ReverseTableScan.h"

#include "platform/Database.h"
#include "platform/TextMatch.h"

namespace orv::reverse {

namespace {

// The case folding of every UTF-16 unit, looked up rather than computed for
// each character of a hundred thousand rows.
const std::vector<char16_t>& foldTable() {
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> t(0x10000);
        for (size_t c = 0; c < t.size(); ++c) t[c] = match::fold(char16_t(c));
        return t;
    }();
    return table;
}

// Where ReverseRow::columns() puts the word, the key and the searchtag.
enum Col { Word = 1, Key = 2, SearchTag = 5 };

}  // namespace

QStringView ReverseTableScan::FoldedColumn::read(const db::Statement& st, int col) {
    static const std::vector<char16_t>& fold = foldTable();
    const QByteArrayView bytes = st.utf8(col);
    if (qsizetype(buf.size()) < bytes.size()) buf.resize(size_t(bytes.size()));
    QChar* end = decoder.appendToBuffer(buf.data(), bytes);
    for (QChar* c = buf.data(); c != end; ++c) *c = QChar(fold[c->unicode()]);
    return QStringView(buf.data(), end - buf.data());
}

ReverseTableScan::ReverseTableScan(const db::Connection& connection, const LanguageInfo& language) {
    // The whole table is read: mapped, its pages are not copied one by one.
    connection.scalar(QStringLiteral("PRAGMA mmap_size = 268435456"));
    st_ = std::make_unique<db::Statement>(connection.prepare(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(ReverseRow::columns(language), language.reverseTable)));
}

ReverseTableScan::~ReverseTableScan() = default;

bool ReverseTableScan::next() {
    if (!st_->step()) return false;
    word_ = wordColumn_.read(*st_, Word);
    key_ = keyColumn_.read(*st_, Key);
    return true;
}

bool ReverseTableScan::wordIsNull() const { return st_->isNull(Word); }

bool ReverseTableScan::keyIsNull() const { return st_->isNull(Key); }

bool ReverseTableScan::marked() const {
    const QByteArrayView tag = st_->utf8(SearchTag);
    return tag.size() != 1 || tag[0] != ' ';
}

ReverseRow ReverseTableScan::row() const { return ReverseRow::read(*st_); }

}  // namespace orv::reverse
