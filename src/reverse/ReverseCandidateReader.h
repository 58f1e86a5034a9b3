#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

#include "dictionary/Languages.h"
#include "reverse/ReverseTable.h"

namespace orv::db {
class Connection;
class Statement;
}  // namespace orv::db

namespace orv::reverse {

// The index look-ups of a translation into English: rows by their word or
// key, and whether any row's word or key goes on past a given stretch of
// words; and the `searchtag` marks that older versions left. Every
// comparison uses the columns' own collation (case-blind for ASCII letters),
// so what comes back holds every literal match and maybe a few more; the
// caller compares literally.
class ReverseCandidateReader {
public:
    ReverseCandidateReader(const db::Connection& connection, const LanguageInfo& language);
    ~ReverseCandidateReader();

    struct Lookup {
        std::vector<ReverseRow> rows;
        bool longerMayExist = false;  // some word or key begins with the text and a blank
    };
    // Rows whose word or key equals `text`.
    Lookup byWordOrKey(const QString& text);
    // Rows whose key equals `text`.
    Lookup byKey(const QString& text);
    // The rows of byWordOrKey(), without looking for longer ones.
    std::vector<ReverseRow> rowsEqualTo(const QString& text);
    // The rows of byKey(), without looking for longer ones.
    std::vector<ReverseRow> rowsWithKey(const QString& text);

    // Whether some row's `searchtag` is not a single blank. Through the
    // index of marked rows where the file has it.
    bool marksLeft();

    // Every row's `searchtag` back to a single blank; rows already at rest
    // are not written.
    void clearMarks() const;

private:
    struct Statements;
    Lookup lookUp(const QString& text, bool withWord);
    std::vector<ReverseRow> rows(const QString& text, bool withWord);

    const db::Connection& c_;
    const LanguageInfo& lang_;
    std::unique_ptr<Statements> st_;
};

}  // namespace orv::reverse
