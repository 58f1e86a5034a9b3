#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringView>
#include <memory>
#include <vector>

#include "dictionary/Languages.h"
#include "reverse/ReverseTable.h"

namespace orv::db {
class Connection;
class Statement;
}  // namespace orv::db

namespace orv::reverse {

// One pass over every row of a reverse table in storage order, for a caller
// that must look at each row's word and key (the interactive translation's
// check of missing words). The word and key come case-folded (every UTF-16
// unit through the case-blind fold of the text matching) into buffers reused
// from row to row, and a full row is built only when asked for, so a
// hundred thousand rows cost one decode each. The pages are mapped rather
// than copied one by one.
class ReverseTableScan {
public:
    ReverseTableScan(const db::Connection& connection, const LanguageInfo& language);
    ~ReverseTableScan();

    // Moves to the next row; false after the last.
    bool next();

    QStringView foldedWord() const { return word_; }
    QStringView foldedKey() const { return key_; }
    bool wordIsNull() const;
    bool keyIsNull() const;
    // Whether the row's `searchtag` is not a single blank.
    bool marked() const;
    // The current row in full.
    ReverseRow row() const;

private:
    // A column's text decoded and case-folded into a buffer reused from row
    // to row.
    struct FoldedColumn {
        QStringDecoder decoder{QStringDecoder::Utf8};
        std::vector<QChar> buf;
        QStringView read(const db::Statement& st, int col);
    };

    std::unique_ptr<db::Statement> st_;
    FoldedColumn wordColumn_, keyColumn_;
    QStringView word_, key_;
};

}  // namespace orv::reverse
